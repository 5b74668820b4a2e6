/*
 * Defines the fixed texts of the five guidance text boxes. Each is a string_view over a literal
 * with static storage, set by a constexpr constructor, so it is constant-initialised and readable
 * from any other file's initialisation.
 */
#include "guidance/guidance_texts.h"

namespace guidance {

// The texts are shown as surgeons have always read them: every blank, and every misspelling,
// stays as it is.

const std::string_view kCounsellingText =
    "Preoperative Counseling\r\n"
    "1. Explain and make parents understand that paeditric cataract surgery  is not a one time job.\r\n"
    "2. Repeated follow-ups will be required for life long.\r\n"
    "3. Child needs to bear glasses after surgery for whole life\r\n";

// Fills Text1 of the investigations window: eight numbered lines with no heading line, unlike the
// other four texts.
const std::string_view kInvestigationsText =
    "1. Complete Blood Count\r\n"
    "2. Blood Sugar Random\r\n"
    "3. TORCH Serology\r\n"
    "4. Serum Calcium and Phosphorus\r\n"
    "5. RBC Transferase and Glactokinase levels\r\n"
    "6. Urine assay for reducing substance after milk feeding\r\n"
    "7. Amino acids in urine\r\n"
    "8. USG\r\n";

// Headings start at the margin and their items are indented, seven blanks under the first two
// headings and six under the last two.
const std::string_view kAphakicGlassesText =
    "Aphakic Glasses Advantages\r\n"
    "       1.Safest , power can be changed according to eye growth\r\n"
    "       2.Provide satisfactory correction in bilateral aphakia\r\n"
    "       3.Most of these patient develop good vision\r\n"
    "       4.Inexpensive \r\n"
    "Aphakic Glasses Disadvantages\r\n"
    "       1.Poor optical quality than contact lens and IOLP\r\n"
    "       2.Heavy weight\r\n"
    "Power Of  Aphakic Glasses\r\n"
    "      1.Below 6 month overcorrection of  3.00 Diopter\r\n"
    "      2.Six month to 2 years  overcorrection of  2.00 Diopter\r\n"
    "      3.Two  to three years  overcorrection of  1.50 Diopter\r\n"
    "      4.After 3 years near correction is needed\r\n"
    "Lens Material Of  Aphakic Glasses\r\n"
    "      High refractive index  plastic lenses\r\n";

// Items are indented four blanks, except the fourth disadvantage, which has three.
const std::string_view kContactLensText =
    "Contact Lenses Advantages\r\n"
    "    1.Best treatment of  unilateral aphakia in less than 2 years of age \r\n"
    "    2.Provide better quality optical correction than aphakic glasses\r\n"
    "Contact Lenses Disadvantages\r\n"
    "    1.Costly \r\n"
    "    2.Handling is difficult\r\n"
    "    3.Frequent lens loss \r\n"
    "   4.Chances of infection\r\n"
    "Contact Lenses Material\r\n"
    "    1.Hydrophilic acrylic\r\n"
    "    2.Silicone \r\n"
    "    3.Rigid Gas Permeable\r\n";

// The disadvantage is one sentence broken by CR LF before its last word, after a run of trailing
// blanks.
const std::string_view kIntraocularLensText =
    "A.Intra Ocular Lens Advantages\r\n"
    "   1.Ideal for above 2 years of age\r\n"
    "   2.Best optical quality\r\n"
    "B.Intra Ocular Lens Disvantages\r\n"
    "      Implanting IOL in growing eyes (below 2 years) is not an ideal      \r\n"
    "solution\r\n"
    "C.IOL Material \r\n"
    "   1.Polymethylmethacrylate (PMMA) IOL surface modified with heparin\r\n"
    "   2.Foldable hydrophobic acrylic IOL\r\n"
    "D.IOL Design\r\n"
    "     1.Optics 6-6.5 mm\r\n"
    "     2.Heptics 12-12.5 mm\r\n";

}  // namespace guidance

// The fixed guidance texts of the five text windows, each line ended by CR LF, the last one too.
#pragma once

#include <string_view>

namespace guidance {

extern const std::string_view kCounsellingText;      // Couns.Text2
extern const std::string_view kInvestigationsText;   // Invest.Text1
extern const std::string_view kAphakicGlassesText;   // Aphakia.Text1
extern const std::string_view kContactLensText;      // Contact.Text1
extern const std::string_view kIntraocularLensText;  // Iol.Text1

}  // namespace guidance

// Ambly's content: the age options, the regimen labels and the advice, and the options' Click.
#include "guidance/ambly_window.h"

#include <QString>
#include <string>

#include "guidance/guidance_windows.h"
#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"

namespace guidance {

namespace {

using toolkit::ToQString;
using toolkit::Colour;
using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::Kind;
using toolkit::kArialUnicode;
using toolkit::kDefaultColour;
using toolkit::kSystemHighlight;
using toolkit::kSystemWindow;

// The names that the rows create and that Get looks the controls up by, so each lookup must use
// the same name as its row.
constexpr std::string_view kTreatmentFrame = "Frame1";
constexpr std::string_view kAgeFrame = "Frame2";
constexpr std::string_view kBetterEyeLabel = "Label1";
constexpr std::string_view kWorseEyeLabel = "Label2";

using toolkit::kWhite;
// Label1 and Label2 show the regimen in kRegimenColour, while Label3's fixed advice uses
// kAdviceColour.
constexpr Colour kRegimenColour = toolkit::kDarkBlue;
constexpr Colour kAdviceColour = toolkit::kNavy;

// All five fonts are Arial Unicode and all but the advice are bold; sizes run from 15.75 for the
// outer caption down to 9.75 for the options and the advice.
constexpr FontSpec kTreatmentCaptionFont{kArialUnicode, 15.75, true};
constexpr FontSpec kAgeCaptionFont{kArialUnicode, 12, true};
constexpr FontSpec kOptionFont{kArialUnicode, 9.75, true};
constexpr FontSpec kRegimenFont{kArialUnicode, 12, true};
constexpr FontSpec kAdviceFont{kArialUnicode, 9.75, false};

// kind, name, left, top, width, height, caption, font, back, fore, tab index.
// None of these controls overlaps another, so the order of rows decides no stacking.
constexpr ControlRow kWindowRows[] = {
    {Kind::Frame, kTreatmentFrame, 1080, 600, 9135, 4935, "Anti Amblyopia Treatment",
     kTreatmentCaptionFont, kSystemWindow, kSystemHighlight, 0},
};

// Frame2 is built by this table inside Frame1, so the age options can only be built after it. Tab
// indices run 0 for Frame1, 1 for Frame2, 2 to 8 for the options and 9 to 11 for the labels.
constexpr ControlRow kTreatmentRows[] = {
    {Kind::Frame, kAgeFrame, 120, 840, 3135, 3375, "Patient Age", kAgeCaptionFont, kSystemWindow,
     kDefaultColour, 1},
    {Kind::Label, kBetterEyeLabel, 4320, 1320, 4275, 495, "", kRegimenFont, kWhite, kRegimenColour,
     9},
    {Kind::Label, kWorseEyeLabel, 4320, 2160, 4275, 495, "", kRegimenFont, kSystemWindow,
     kRegimenColour, 10},
    {Kind::Label, "Label3", 4320, 3240, 4695, 615, "Never open both eye same time during treatment",
     kAdviceFont, kSystemWindow, kAdviceColour, 11},
};

// No option is selected when the window loads.
constexpr ControlRow kAgeRows[] = {
    {Kind::OptionButton, "Option1", 120, 600, 2400, 255, "Less Than 1 Year", kOptionFont, kWhite,
     kDefaultColour, 2},
    {Kind::OptionButton, "Option2", 120, 960, 2400, 255, "2 Year", kOptionFont, kWhite,
     kDefaultColour, 3},
    {Kind::OptionButton, "Option3", 120, 1320, 2400, 255, "3 Years", kOptionFont, kWhite,
     kDefaultColour, 4},
    {Kind::OptionButton, "Option4", 120, 1680, 2400, 255, "4 Years", kOptionFont, kWhite,
     kDefaultColour, 5},
    {Kind::OptionButton, "Option5", 120, 2040, 2400, 255, "5 Years", kOptionFont, kWhite,
     kDefaultColour, 6},
    {Kind::OptionButton, "Option6", 120, 2400, 2400, 255, "6 Years", kOptionFont, kWhite,
     kDefaultColour, 7},
    {Kind::OptionButton, "Option7", 120, 2760, 2400, 255, "More than 6 Years", kOptionFont, kWhite,
     kDefaultColour, 8},
};

}  // namespace

// Both captions depend on the row alone, so clicking the same option twice writes the same text
// again.
void ShowOcclusionRegimen(toolkit::Window& ambly, const OcclusionRegimenRow& row) {
  ambly.Get<toolkit::Label>(kBetterEyeLabel).SetCaption(ToQString(BetterEyeCaption(row)));
  ambly.Get<toolkit::Label>(kWorseEyeLabel).SetCaption(ToQString(WorseEyeCaption(row)));
}

void BuildAntiAmblyopiaContent(toolkit::Window& ambly) {
  // Three passes in this order: each later pass looks up a frame that the pass before it created.
  toolkit::BuildControls(ambly, ambly, kWindowRows);
  toolkit::BuildControls(ambly, ambly.Get<toolkit::Frame>(kTreatmentFrame), kTreatmentRows);
  toolkit::BuildControls(ambly, ambly.Get<toolkit::Frame>(kAgeFrame), kAgeRows);
  // OcclusionRegimen spans a static array, so the row each handler captures by reference stays
  // valid after this loop; each option of kAgeRows, Option1 to Option7, has its row.
  for (const OcclusionRegimenRow& row : OcclusionRegimen()) {
    ambly.OnClick(row.option,
                  [&row](toolkit::Window& window) { ShowOcclusionRegimen(window, row); });
  }
}

}  // namespace guidance

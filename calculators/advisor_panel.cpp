/*
 * Builds Main's surgical-plan advisor: an outer frame holding an age-group frame and an eye frame
 * of option buttons, "Enter", "Reset", three heading labels and three output labels. "Enter" reads
 * the selected age and eye, finds the matching row of the surgical-plan table, and writes its
 * procedure and two rehabilitation options into the outputs with their back colours. "Reset"
 * empties the outputs and gives them the cleared colour. The containers must be built outer frame
 * first, because each inner table is placed into a frame looked up by name. SelectedAgeGroup is
 * also read by the lens-power panel.
 */
#include "calculators/advisor_panel.h"

#include <QString>
#include <array>
#include <string_view>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"

namespace calculators {

namespace {

using toolkit::ToQString;
using toolkit::Alignment;
using toolkit::Colour;
using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::Kind;
using toolkit::kArialUnicode;
using toolkit::kDefaultColour;

// These names are used by the build tables, the frame lookups and the handlers alike, so a rename
// here keeps all three in step.
constexpr std::string_view kPanelFrame = "Frame1";
constexpr std::string_view kAgeFrame = "Frame2";
constexpr std::string_view kEyeFrame = "Frame3";
constexpr std::string_view kEnterButton = "Command1";
constexpr std::string_view kResetButton = "Command2";
constexpr std::string_view kProcedureLabel = "Label1";
constexpr std::string_view kOption1Label = "Label2";
constexpr std::string_view kOption2Label = "Label3";

// Each option name is paired with the value it stands for. SelectedOf walks the pairs in this
// order.
constexpr std::array kAgeOptions = {
    std::pair{std::string_view{"Option1"}, rules::AgeGroup::Below2Years},
    std::pair{std::string_view{"Option2"}, rules::AgeGroup::From2To8Years},
    std::pair{std::string_view{"Option3"}, rules::AgeGroup::Over8Years},
};
constexpr std::array kEyeOptions = {
    std::pair{std::string_view{"Option4"}, rules::Eye::Right},
    std::pair{std::string_view{"Option5"}, rules::Eye::Left},
    std::pair{std::string_view{"Option6"}, rules::Eye::Both},
};

using toolkit::kBlack;
using toolkit::kGreen;
using toolkit::kNavy;
using toolkit::kWhite;

// Shared by the rows below: the outer caption, the two group frames, the options, the two buttons,
// and the heading and output labels.
constexpr FontSpec kPanelCaptionFont{kArialUnicode, 14.25, true};
constexpr FontSpec kGroupFont{kArialUnicode, 9.75, true};
constexpr FontSpec kOptionFont{kArialUnicode, 8.25, true};
constexpr FontSpec kButtonFont{kArialUnicode, 9.75, true};
constexpr FontSpec kOutputFont{kArialUnicode, 12, true};

// kind, name, left, top, width, height, caption, font, back, fore, tab index
// (options: then alignment, and whether selected at load)
constexpr ControlRow kMainRows[] = {
    {Kind::Frame, kPanelFrame, 600, 1680, 6855, 6615,
     "Surgical Options And Methods Of Rehablitaion", kPanelCaptionFont, kWhite,
     toolkit::kSystemHighlight, 0},
};

// "Enter" stores the light green it gives the procedure; a standard button never shows it.
constexpr ControlRow kPanelRows[] = {
    {Kind::Frame, kAgeFrame, 120, 600, 5800, 735, "AGE", kGroupFont, kWhite, kDefaultColour, 4},
    {Kind::Frame, kEyeFrame, 120, 1440, 5800, 735, "Cataract In", kGroupFont, kWhite,
     kDefaultColour, 8},
    {Kind::CommandButton, kEnterButton, 240, 2400, 1335, 495, "Enter", kButtonFont,
     rules::kProcedureBackColour, kDefaultColour, 12},
    {Kind::CommandButton, kResetButton, 2520, 2400, 1335, 495, "Reset", kButtonFont, kDefaultColour,
     kDefaultColour, 13},
    {Kind::Label, "Label10", 120, 3360, 1695, 735, "Procedure", kOutputFont, kWhite, kNavy, 17},
    {Kind::Label, "Label9", 120, 4200, 1695, 735, "Rehabilitation Option 1", kOutputFont, kWhite,
     kGreen, 16},
    {Kind::Label, "Label8", 120, 5040, 1695, 735, "Rehabilitation Option 2", kOutputFont, kWhite,
     kDefaultColour, 15},
    {Kind::Label, kProcedureLabel, 1920, 3360, 4395, 735, "", kOutputFont, kWhite, kBlack, 1},
    {Kind::Label, kOption1Label, 1920, 4200, 4395, 735, "", kOutputFont, kWhite, kBlack, 2},
    {Kind::Label, kOption2Label, 1920, 5040, 4395, 735, "", kOutputFont, kWhite, kBlack, 3},
};

// Neighbouring age options overlap by 15 twips; the one to the right lies on top, so the rows
// run right to left.
constexpr ControlRow kAgeRows[] = {
    {Kind::OptionButton, "Option3", 3600, 240, 2055, 375, "More than 8 years", kOptionFont,
     toolkit::kSystemWindow, kDefaultColour, 7},
    {Kind::OptionButton, "Option2", 1920, 240, 1695, 375, "2-8 Years", kOptionFont,
     toolkit::kSystemWindow, kDefaultColour, 6},
    {Kind::OptionButton, "Option1", 240, 240, 1695, 375, "Below 2 Years", kOptionFont,
     toolkit::kSystemWindow, kDefaultColour, 5, Alignment::Left, true},
};

// Listed left to right, unlike the age rows, because these options do not overlap: Option4 ends at
// 120+1455=1575 and Option5 starts at 2160. Option4 ("Right Eye") is selected at load.
constexpr ControlRow kEyeRows[] = {
    {Kind::OptionButton, "Option4", 120, 240, 1455, 375, "Right Eye", kOptionFont,
     toolkit::kSystemWindow, kDefaultColour, 9, Alignment::Left, true},
    {Kind::OptionButton, "Option5", 2160, 240, 1455, 375, "Left Eye", kOptionFont,
     toolkit::kSystemWindow, kDefaultColour, 10},
    {Kind::OptionButton, "Option6", 3840, 240, 1455, 375, "Both Eyes", kOptionFont,
     toolkit::kSystemWindow, kDefaultColour, 11},
};

// Serves both tables through the value type and count. It returns the value of the first option
// whose Value() is true, or nullopt if none is. Example: with only Option2 selected, Option1 is
// skipped and From2To8Years is returned.
template <class Value, std::size_t kCount>
std::optional<Value> SelectedOf(
    const toolkit::Window& main,
    const std::array<std::pair<std::string_view, Value>, kCount>& options) {
  for (const auto& [name, value] : options) {
    if (main.Get<toolkit::OptionButton>(name).Value()) return value;
  }
  return std::nullopt;
}

void ShowSurgicalPlan(toolkit::Window& main) {
  // Either argument is nullopt when no option in its group is selected; the table lookup then
  // decides whether a row exists.
  const rules::SurgicalPlanRow* row =
      rules::FindSurgicalPlanRow(SelectedAgeGroup(main), SelectedOf(main, kEyeOptions));
  // Only a selection the panel never reaches has no row; the outputs then stay as they are.
  if (row == nullptr) return;
  auto& procedure = main.Get<toolkit::Label>(kProcedureLabel);
  auto& option1 = main.Get<toolkit::Label>(kOption1Label);
  auto& option2 = main.Get<toolkit::Label>(kOption2Label);
  procedure.SetCaption(ToQString(row->procedure));
  // The procedure and option 1 always get their colours. Option 2 is recoloured only when the row
  // asks for it; otherwise it keeps its current back colour, such as the cleared colour after
  // "Reset" or the one from an earlier "Enter".
  procedure.SetBackColor(rules::kProcedureBackColour);
  option1.SetCaption(ToQString(row->option1));
  option1.SetBackColor(rules::kOption1BackColour);
  option2.SetCaption(ToQString(row->option2));
  if (row->setsOption2BackColour) option2.SetBackColor(rules::kOption2BackColour);
}

void ClearSurgicalPlan(toolkit::Window& main) {
  // Only the three outputs are cleared. The headings and the selected options stay as they are.
  for (const std::string_view name : {kProcedureLabel, kOption1Label, kOption2Label}) {
    auto& label = main.Get<toolkit::Label>(name);
    label.SetCaption(QString());
    label.SetBackColor(rules::kClearedBackColour);
  }
}

}  // namespace

// Build order matters. kMainRows makes Frame1, kPanelRows then makes Frame2 and Frame3 inside it,
// and the last two calls look those frames up.
void BuildAdvisorPanel(toolkit::Window& main) {
  toolkit::BuildControls(main, main, kMainRows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>(kPanelFrame), kPanelRows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>(kAgeFrame), kAgeRows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>(kEyeFrame), kEyeRows);
  // Both handlers take the window itself, so they read and write its controls by name.
  main.OnClick(kEnterButton, ShowSurgicalPlan);
  main.OnClick(kResetButton, ClearSurgicalPlan);
}

// Reads Option1..Option3 through the same table as the advisor, so the lens-power panel uses the
// age exactly as selected at the moment of its click.
std::optional<rules::AgeGroup> SelectedAgeGroup(const toolkit::Window& main) {
  return SelectedOf(main, kAgeOptions);
}

}  // namespace calculators

#include "calculators/lens_power_panel.h"

#include <optional>
#include <string>
#include <string_view>

#include "calculators/advisor_panel.h"
#include "rules/a_constant_correction.h"
#include "rules/axial_length_power_table.h"
#include "rules/number_text.h"
#include "rules/srk2_power.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"

namespace calculators {

namespace {

using toolkit::ToQString;
using toolkit::Alignment;
using toolkit::Colour;
using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::kDefaultColour;
using toolkit::Kind;
using toolkit::kSystemHighlight;
using toolkit::kSystemHighlightText;

constexpr FontSpec kWindowFont{};
constexpr FontSpec kBold825{toolkit::kArialUnicode, 8.25, true};
constexpr FontSpec kBold975{toolkit::kArialUnicode, 9.75, true};
constexpr FontSpec kBold12{toolkit::kArialUnicode, 12, true};
constexpr FontSpec kBold1425{toolkit::kArialUnicode, 14.25, true};

using toolkit::kGreen;
using toolkit::kNavy;
using toolkit::kWhite;
constexpr Colour kBrightGreen = 0x0000C000;

constexpr std::string_view kCalculateCaption = "Calculate IOL POWER";
constexpr std::string_view kEntryDesignText = "00";
constexpr std::string_view kCoveredDesignText = "Text1";

// Each table lists one container's controls from the topmost to the lowest.
// kind, name, left, top, width, height, caption or design text, font, back, fore, tab index

constexpr ControlRow kMainRows[] = {
    {Kind::Frame, "Frame4", 7560, 1680, 4695, 6615, "IOL Power Calculation", kBold1425, kWhite,
     kSystemHighlight, 14},
};

// The two method panels share one place; the axial-length panel lies over the SRK II one.
constexpr ControlRow kFrame4Rows[] = {
    {Kind::Frame, "Frame10", 0, 1320, 4575, 5295, "Using axial Length Only", kBold12, kWhite,
     kDefaultColour, 31},
    {Kind::Frame, "Frame9", 50, 1320, 4335, 5175, "SRK 2 Formula", kBold12, kSystemHighlightText,
     kDefaultColour, 21},
    {Kind::Frame, "Frame8", 120, 480, 4215, 735, "IOL Power By", kBold975, kWhite, kDefaultColour,
     18},
};

// The method choice; neither option is selected when Main loads.
constexpr ControlRow kFrame8Rows[] = {
    {Kind::OptionButton, "Option8", 2160, 350, 1935, 255, "Axial Length", kWindowFont,
     kSystemHighlightText, kDefaultColour, 20},
    {Kind::OptionButton, "Option7", 240, 350, 1935, 255, "Biometry", kWindowFont, kWhite,
     kDefaultColour, 19},
};

// The SRK II panel. A2 and AA lie under Frame5, out of sight, yet stay tab stops.
constexpr ControlRow kFrame9Rows[] = {
    {Kind::CommandButton, "Command3", 120, 2880, 2655, 495, kCalculateCaption, kBold975,
     kDefaultColour, kDefaultColour, 35},
    {Kind::Frame, "Frame5", 120, 360, 3000, 800, "Please Enter Axial Lenght In MM", kWindowFont,
     kWhite, kDefaultColour, 27},
    {Kind::Frame, "Frame6", 120, 1200, 3000, 800, "Please Enter K1                     K2",
     kWindowFont, kWhite, kDefaultColour, 24},
    {Kind::Frame, "Frame7", 120, 2040, 3000, 800, "Please Enter A Constant of IOL", kWindowFont,
     kWhite, kDefaultColour, 22},
    {Kind::TextBox, "A2", 600, 600, 150, 375, kCoveredDesignText, kWindowFont, kDefaultColour,
     kDefaultColour, 30},
    {Kind::TextBox, "AA", 600, 600, 150, 375, kCoveredDesignText, kWindowFont, kDefaultColour,
     kDefaultColour, 29},
    {Kind::Label, "Label4", 2595, 3840, 1455, 495, "", kBold975, kWhite, kNavy, 39},
    {Kind::Label, "Label5", 2595, 4440, 1455, 495, "", kBold975, kWhite, kGreen, 38},
    {Kind::Label, "Label6", 120, 4440, 2205, 495, "Adjucted IOL Power", kBold975, kWhite, kGreen,
     37},
    {Kind::Label, "Label7", 120, 3840, 2205, 495, "IOL POWER", kBold975, kWhite, kNavy, 36},
};

constexpr ControlRow kFrame5Rows[] = {
    {Kind::TextBox, "Axl", 1680, 360, 800, 375, kEntryDesignText, kBold975, kWhite, kDefaultColour,
     28},
};

constexpr ControlRow kFrame6Rows[] = {
    {Kind::TextBox, "K1", 840, 360, 800, 375, kEntryDesignText, kBold975, kDefaultColour,
     kDefaultColour, 26},
    {Kind::TextBox, "K2", 2160, 360, 800, 375, kEntryDesignText, kBold975, kDefaultColour,
     kDefaultColour, 25},
};

constexpr ControlRow kFrame7Rows[] = {
    {Kind::TextBox, "A", 2160, 360, 800, 390, "118.5", kBold975, kWhite, kDefaultColour, 23},
};

// The axial-length panel.
constexpr ControlRow kFrame10Rows[] = {
    {Kind::CommandButton, "Command4", 480, 2160, 2535, 495, kCalculateCaption, kBold975,
     kDefaultColour, kDefaultColour, 33},
    {Kind::TextBox, "Axl2", 2520, 1200, 800, 375, kEntryDesignText, kBold975, kWhite,
     kDefaultColour, 32},
    {Kind::Label, "Label12", 120, 480, 4260, 495, "For Children Below 2 Years ", kBold975, kWhite,
     kBrightGreen, 41, Alignment::Centre},
    {Kind::Label, "Label11", 120, 1200, 2295, 375, "Enter Axial Length in MM", kWindowFont, kWhite,
     kDefaultColour, 40},
    {Kind::Label, "Label14", 360, 3120, 3375, 1335, "", kBold825, kWhite, kGreen, 34},
};

std::string BoxText(const toolkit::Window& main, std::string_view box) {
  return main.Get<toolkit::TextBox>(box).Text().toStdString();
}

double ReadBox(const toolkit::Window& main, std::string_view box) {
  return rules::ReadLeadingNumber(BoxText(main, box));
}

void SetBox(toolkit::Window& main, std::string_view box, const std::string& text) {
  main.Get<toolkit::TextBox>(box).SetText(ToQString(text));
}

enum class Method { None, Biometry, AxialLength };

// Shows the chosen method's panel and hides the other, always Frame9 first; it neither reads
// nor clears anything, so a panel shows again exactly as it was left.
void ShowMethodPanel(toolkit::Window& main, Method method) {
  main.Get<toolkit::Frame>("Frame9").setVisible(method == Method::Biometry);
  main.Get<toolkit::Frame>("Frame10").setVisible(method == Method::AxialLength);
}

// Every change of the length writes its band's correction, and so, nested, the corrected A.
void CorrectAConstantForLength(toolkit::Window& main) {
  SetBox(main, "A2", rules::AConstantCorrectionText(ReadBox(main, "Axl")));
}

void WriteCorrectedAConstant(toolkit::Window& main) {
  const double correction = ReadBox(main, "A2");
  const double aConstant = ReadBox(main, "A");
  SetBox(main, "AA", rules::WriteNumber(aConstant + correction));
}

// AA is the one box the program itself writes with a sum that may overflow; the out-of-range
// text it then holds must carry on into the power rather than read as 0.
double ReadCorrectedAConstant(const toolkit::Window& main) {
  const std::string text = BoxText(main, "AA");
  return text == rules::kOutOfRangeText ? rules::ReadStrictNumber(text)
                                        : rules::ReadLeadingNumber(text);
}

void ShowSrkIIPower(toolkit::Window& main) {
  auto& power = main.Get<toolkit::Label>("Label4");
  if (main.Get<toolkit::OptionButton>("Option7").Value()) {
    const double k1 = ReadBox(main, "K1");
    const double k2 = ReadBox(main, "K2");
    const double axialLength = ReadBox(main, "Axl");
    const double aConstant = ReadCorrectedAConstant(main);
    const double srkIIPower = rules::ComputeSrkIIPower(aConstant, k1, k2, axialLength);
    power.SetCaption(ToQString(rules::WriteNumber(srkIIPower)));
  }
  // The age group is the advisor's, as selected at this click.
  const std::optional<rules::AgeGroup> age = SelectedAgeGroup(main);
  if (!age) return;
  // The under-correction starts from the power as shown, not from the unrounded double.
  const std::optional<std::string> adjusted =
      rules::ApplyAgeUnderCorrection(power.Caption().toStdString(), age);
  if (adjusted) main.Get<toolkit::Label>("Label5").SetCaption(ToQString(*adjusted));
}

void ShowAxialLengthPower(toolkit::Window& main) {
  if (!main.Get<toolkit::OptionButton>("Option8").Value()) return;
  main.Get<toolkit::Label>("Label14").SetCaption(
      ToQString(rules::AxialLengthPowerText(ReadBox(main, "Axl2"))));
}

}  // namespace

void BuildLensPowerPanel(toolkit::Window& main) {
  toolkit::BuildControls(main, main, kMainRows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame4"), kFrame4Rows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame8"), kFrame8Rows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame9"), kFrame9Rows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame5"), kFrame5Rows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame6"), kFrame6Rows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame7"), kFrame7Rows);
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame10"), kFrame10Rows);

  main.OnLoad([](toolkit::Window& window) { ShowMethodPanel(window, Method::None); });
  main.OnClick("Option7",
               [](toolkit::Window& window) { ShowMethodPanel(window, Method::Biometry); });
  main.OnClick("Option8",
               [](toolkit::Window& window) { ShowMethodPanel(window, Method::AxialLength); });

  main.OnChange("Axl", CorrectAConstantForLength);
  main.OnChange("A2", WriteCorrectedAConstant);
  for (const std::string_view box : {"Axl", "K1", "K2"}) {
    main.OnGotFocus(box, [box](toolkit::Window& window) { SetBox(window, box, ""); });
  }

  main.OnClick("Command3", ShowSrkIIPower);
  main.OnClick("Command4", ShowAxialLengthPower);
}

}  // namespace calculators

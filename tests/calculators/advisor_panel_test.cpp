// The surgical-plan advisor as a surgeon uses it: pick the age group and the eye, press "Enter",
// read the procedure and the rehabilitation options; "Reset" clears them.
#include <iomanip>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "tests/support/window_test.h"
#include "toolkit/colour.h"
#include "toolkit/font.h"
#include "toolkit/twips.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;
using toolkit::Colour;

// Colours as the toolkit holds them; kUnset is the toolkit's default marker, which the background
// test skips.
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kLightGreen = 0x00C0FFC0;
constexpr Colour kLightCyan = 0x00FFFFC0;
constexpr Colour kLightBlue = 0x00FFC0C0;
constexpr Colour kHighlightText = 0x8000000E;
constexpr Colour kUnset = toolkit::kDefaultColour;

// What one output label shows.
struct Shown {
  std::string caption;
  Colour back;
  bool operator==(const Shown&) const = default;
};

// gtest prints a Shown this way in failure messages. The caption's length is printed because rows
// differ only in leading or trailing spaces, as "Cataract Extraction+ PCC+Vitrectomy " against "
// Cataract Extraction+ PCC+Vitrectomy"; the colour comes out as eight upper-case hex digits, light
// green as 0x00C0FFC0.
void PrintTo(const Shown& shown, std::ostream* os) {
  *os << '"' << shown.caption << "\" (" << shown.caption.size() << " chars) on 0x" << std::hex
      << std::uppercase << std::setw(8) << std::setfill('0') << shown.back;
}

// Procedure, first and second rehabilitation option.
struct Outputs {
  Shown procedure;
  Shown option1;
  Shown option2;
  bool operator==(const Outputs&) const = default;
};

// Names each part by the label it is read from, so a failing comparison shows which label differs.
void PrintTo(const Outputs& outputs, std::ostream* os) {
  *os << "\n  Label1 ";
  PrintTo(outputs.procedure, os);
  *os << "\n  Label2 ";
  PrintTo(outputs.option1, os);
  *os << "\n  Label3 ";
  PrintTo(outputs.option2, os);
}

// Load leaves all three labels empty on white, while Reset empties them onto the highlight-text
// colour, so a label Reset has touched never compares equal to the load state.
const Outputs kLoadOutputs{{"", kWhite}, {"", kWhite}, {"", kWhite}};
const Outputs kResetOutputs{{"", kHighlightText}, {"", kHighlightText}, {"", kHighlightText}};

// The first three are the age group and the last three the eye, as the selection cases pair them.
const char* const kOptionNames[] = {"Option1", "Option2", "Option3",
                                    "Option4", "Option5", "Option6"};

class AdvisorPanelTest : public WindowTest {
 protected:
  // Each test starts with Main freshly opened and so in its load state.
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
  }

  // Reads the caption and back colour the label holds; what is actually drawn is checked only by
  // the background test.
  static Shown ShownIn(const char* label) {
    const auto& control = Control<toolkit::Label>(WindowClass::Main, label);
    return {control.Caption().toStdString(), control.BackColor()};
  }

  static Outputs PanelOutputs() {
    return {ShownIn("Label1"), ShownIn("Label2"), ShownIn("Label3")};
  }

  // The options that are selected, in name order.
  static std::vector<std::string> SelectedOptions() {
    std::vector<std::string> selected;
    // Walking kOptionNames yields the names in order whichever group each belongs to, e.g.
    // {"Option1", "Option4"} at load.
    for (const char* name : kOptionNames) {
      if (Control<toolkit::OptionButton>(WindowClass::Main, name).Value())
        selected.emplace_back(name);
    }
    return selected;
  }

  // Clicks the option as a user would and stops if the click left it unselected.
  static void Select(const char* option) {
    Click(WindowClass::Main, option);
    ASSERT_TRUE(Control<toolkit::OptionButton>(WindowClass::Main, option).Value()) << option;
  }
  // Command1 is the "Enter" button and Command2 is "Reset".
  static void Enter() { Click(WindowClass::Main, "Command1"); }
  static void Reset() { Click(WindowClass::Main, "Command2"); }

  static void ExpectLoadState() {
    EXPECT_EQ(SelectedOptions(), (std::vector<std::string>{"Option1", "Option4"}));
    EXPECT_EQ(PanelOutputs(), kLoadOutputs);
  }
};

// ---- Layout ----

// Frame1 and every control it holds, as the window has them.
std::vector<const QWidget*> PanelControls(const toolkit::Window& main) {
  const auto& panel = main.Get<toolkit::Frame>("Frame1");
  std::vector<const QWidget*> controls{&panel};
  // findChildren searches all descendants, so controls inside nested frames such as the age frame
  // are included; widgets that are not toolkit controls are left out.
  for (const QWidget* child : panel.findChildren<QWidget*>()) {
    if (dynamic_cast<const toolkit::ControlInfo*>(child) != nullptr) controls.push_back(child);
  }
  return controls;
}

// The colour a control fills its background with is the one it holds; "Enter" is the exception:
// a standard button keeps the button face.
TEST_F(AdvisorPanelTest, BackgroundsAreDrawnInTheColoursTheControlsHold) {
  int checked = 0;
  for (const QWidget* control : PanelControls(Loaded(WindowClass::Main))) {
    const Colour back = dynamic_cast<const toolkit::ControlInfo&>(*control).BackColor();
    // Controls holding the default colour and push buttons are skipped; the held colour is
    // resolved against the application palette before the names are compared, so system colours
    // such as highlight text compare too, and checked must end above zero so an empty list cannot
    // pass.
    if (back == kUnset || qobject_cast<const QPushButton*>(control) != nullptr) {
      continue;
    }
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(control->autoFillBackground());
    EXPECT_EQ(control->palette().color(control->backgroundRole()).name().toStdString(),
              toolkit::ResolveColour(back, QApplication::palette()).name().toStdString());
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Frame1 is checked against everything else on Main too.
TEST_F(AdvisorPanelTest, ControlsLieInsideTheirContainersAndOnlyTheAgeOptionsOverlap) {
  const QSize client = Loaded(WindowClass::Main).size();
  std::set<std::pair<std::string, std::string>> overlapping;
  for (const QWidget* panelControl : PanelControls(Loaded(WindowClass::Main))) {
    const QWidget& control = *panelControl;
    const std::string name = control.objectName().toStdString();
    // A control placed straight on the window is held against the client area from (0, 0); any
    // other against its parent's own rect.
    const QRect container = control.parentWidget()->isWindow() ? QRect(QPoint(0, 0), client)
                                                                : control.parentWidget()->rect();
    EXPECT_TRUE(container.contains(control.geometry()))
        << name << " leaves " << control.parentWidget()->objectName().toStdString();
    for (const QObject* sibling : control.parentWidget()->children()) {
      const auto* other = qobject_cast<const QWidget*>(sibling);
      if (other == nullptr || other == &control || other->isWindow()) continue;
      // Siblings are met in both directions, so a pair is kept only when the first name sorts
      // before the second, recording each overlap once.
      if (control.geometry().intersects(other->geometry()) &&
          control.objectName() < other->objectName()) {
        overlapping.emplace(control.objectName().toStdString(), other->objectName().toStdString());
        const QRect shared = control.geometry().intersected(other->geometry());
        // Every overlap allowed is a strip 15 twips wide spanning the control's full height, and
        // the set must end with exactly the two pairs of neighbouring age options.
        EXPECT_EQ(shared.width(), toolkit::TwipsToPixels(15))
            << name << " and " << other->objectName().toStdString();
        EXPECT_EQ(shared.height(), control.height());
      }
    }
  }
  EXPECT_EQ(overlapping, (std::set<std::pair<std::string, std::string>>{{"Option1", "Option2"},
                                                                        {"Option2", "Option3"}}));
}

TEST_F(AdvisorPanelTest, TheRightHandAgeOptionLiesOnTopWhereTheyOverlap) {
  const auto& ageFrame = Control<QWidget>(WindowClass::Main, "Frame2");
  const auto& option2 = Control<QWidget>(WindowClass::Main, "Option2");
  const auto& option3 = Control<QWidget>(WindowClass::Main, "Option3");
  const int middle = option2.geometry().center().y();
  // childAt returns the topmost child at a point; Option2's left edge lies in its overlap with
  // Option1 and Option3's left edge in its overlap with Option2, both probed at Option2's vertical
  // middle, and the right-hand option must be found each time.
  const QWidget* onOption1Edge = ageFrame.childAt(option2.geometry().left(), middle);
  const QWidget* onOption2Edge = ageFrame.childAt(option3.geometry().left(), middle);
  ASSERT_NE(onOption1Edge, nullptr);
  ASSERT_NE(onOption2Edge, nullptr);
  EXPECT_EQ(onOption1Edge->objectName(), "Option2");
  EXPECT_EQ(onOption2Edge->objectName(), "Option3");
}

// ---- Load state, "Enter" and "Reset" ----

TEST_F(AdvisorPanelTest, OpensWithBelow2YearsAndRightEyeAndEmptyOutputsOnWhite) {
  ExpectLoadState();
}

// One row of the advisor's table: the two options to select from the load state and what "Enter"
// then shows; name also becomes the instance's test name.
struct SelectionCase {
  const char* name;
  const char* ageOption;
  const char* eyeOption;
  Outputs outputs;  // after "Enter" on a freshly loaded Main
};

// Right after loading, a row that leaves Label3's background shows it on the white of the load.
const SelectionCase kSelectionCases[] = {
    {"below_2_years_both_eyes_row_1", "Option1", "Option6",
     {{"Cataract Extraction+ PCC+Vitrectomy ", kLightGreen},
      {" Aphakic Glasses  ", kLightCyan},
      {" Contact Lense After 2 weeks  ", kLightBlue}}},
    {"below_2_years_right_eye_row_2", "Option1", "Option4",
     {{" Cataract Extraction+ PCC+Vitrectomy", kLightGreen},
      {" Contact Lense After 2 weeks  ", kLightCyan},
      {" IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", kLightBlue}}},
    {"below_2_years_left_eye_row_3", "Option1", "Option5",
     {{"Cataract Extraction+ PCC+Vitrectomy", kLightGreen},
      {" Contact Lense After 2 weeks  ", kLightCyan},
      {" IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", kLightBlue}}},
    {"2_to_8_years_both_eyes_row_4", "Option2", "Option6",
     {{"Cataract Extraction+ PCC+Vitrectomy", kLightGreen},
      {"IOL under corrected 10 %", kLightCyan},
      {" ", kWhite}}},
    {"2_to_8_years_right_eye_row_5", "Option2", "Option4",
     {{"Cataract Extraction + PCC+Vitrectomy", kLightGreen},
      {"IOL under corrected 10 %", kLightCyan},
      {" ", kWhite}}},
    {"2_to_8_years_left_eye_row_5", "Option2", "Option5",
     {{"Cataract Extraction + PCC+Vitrectomy", kLightGreen},
      {"IOL under corrected 10 %", kLightCyan},
      {" ", kWhite}}},
    {"more_than_8_years_both_eyes_row_6", "Option3", "Option6",
     {{"Cataract Extraction", kLightGreen}, {"IOL", kLightCyan}, {" ", kWhite}}},
    {"more_than_8_years_right_eye_row_7", "Option3", "Option4",
     {{"Cataract Extraction", kLightGreen}, {"IOL", kLightCyan}, {"", kWhite}}},
    {"more_than_8_years_left_eye_row_7", "Option3", "Option5",
     {{"Cataract Extraction", kLightGreen}, {"IOL", kLightCyan}, {"", kWhite}}},
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class AdvisorSelectionTest : public AdvisorPanelTest,
                             public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(AdvisorSelectionTest, EnterShowsTheRowOfTheSelection) {
  const SelectionCase& c = GetParam();
  Select(c.ageOption);
  Select(c.eyeOption);
  Enter();
  EXPECT_EQ(PanelOutputs(), c.outputs);
  // Only the two picked options remain selected, so each group holds one choice and the groups are
  // independent: picking Option2 clears Option1 but leaves the eye option.
  EXPECT_EQ(SelectedOptions(), (std::vector<std::string>{c.ageOption, c.eyeOption}));
}

// The name generator appends each case's name, giving e.g.
// EveryAgeAndEye/AdvisorSelectionTest.EnterShowsTheRowOfTheSelection/below_2_years_both_eyes_row_1.
INSTANTIATE_TEST_SUITE_P(EveryAgeAndEye, AdvisorSelectionTest, ::testing::ValuesIn(kSelectionCases),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AdvisorPanelTest, Label3KeepsItsBackgroundThroughRowsThatDoNotSetIt) {
  // Row 1, then row 7: the empty second option stays on light blue.
  Select("Option6");
  // The load selection of Option1 with Option6 is row 1, which puts Label3 on light blue.
  Enter();
  Select("Option3");
  Select("Option4");
  Enter();
  EXPECT_EQ(PanelOutputs(),
            (Outputs{{"Cataract Extraction", kLightGreen}, {"IOL", kLightCyan}, {"", kLightBlue}}));

  // After "Reset", row 5 shows its blank on the highlight-text colour, not on white.
  Reset();
  EXPECT_EQ(PanelOutputs(), kResetOutputs);
  Select("Option2");
  Select("Option5");
  Enter();
  EXPECT_EQ(PanelOutputs(), (Outputs{{"Cataract Extraction + PCC+Vitrectomy", kLightGreen},
                                     {"IOL under corrected 10 %", kLightCyan},
                                     {" ", kHighlightText}}));

  // A row of "Below 2 Years" paints it light blue again.
  Select("Option1");
  // Option1 with the still-selected Option5 is row 3.
  Enter();
  EXPECT_EQ(PanelOutputs().option2,
            (Shown{" IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", kLightBlue}));
}

// Selecting Option6 on top of the load state gives row 1; a second Enter must change nothing, and
// option2 proves row 1 was the row shown.
TEST_F(AdvisorPanelTest, EnterTwiceAndResetTwiceAreTheSameAsOnce) {
  Select("Option6");
  Enter();
  const Outputs once = PanelOutputs();
  Enter();
  EXPECT_EQ(PanelOutputs(), once);
  EXPECT_EQ(once.option2, (Shown{" Contact Lense After 2 weeks  ", kLightBlue}));

  Reset();
  EXPECT_EQ(PanelOutputs(), kResetOutputs);
  Reset();
  EXPECT_EQ(PanelOutputs(), kResetOutputs);
  EXPECT_EQ(SelectedOptions(), (std::vector<std::string>{"Option1", "Option6"}))
      << "Reset keeps the selection";
}

TEST_F(AdvisorPanelTest, ResetRightAfterLoadTurnsTheEmptyOutputsToHighlightText) {
  // Reset with nothing entered still moves the empty labels from white to the highlight-text
  // colour and leaves the load selection as it was.
  Reset();
  EXPECT_EQ(PanelOutputs(), kResetOutputs);
  EXPECT_EQ(SelectedOptions(), (std::vector<std::string>{"Option1", "Option4"}));
}

TEST_F(AdvisorPanelTest, ASelectionChangesNothingUntilTheNextClick) {
  // Enter at load shows row 2. After the loop the selection is Option2 with Option5, so only the
  // next Enter switches to row 5's caption; a selection after Reset likewise leaves the reset
  // outputs.
  Enter();
  const Outputs row2 = PanelOutputs();
  ASSERT_EQ(row2.procedure.caption, " Cataract Extraction+ PCC+Vitrectomy");
  for (const char* option : {"Option3", "Option6", "Option2", "Option5"}) {
    Select(option);
    EXPECT_EQ(PanelOutputs(), row2) << "after selecting " << option;
  }
  Enter();
  EXPECT_EQ(PanelOutputs().procedure, (Shown{"Cataract Extraction + PCC+Vitrectomy", kLightGreen}));

  Reset();
  Select("Option3");
  EXPECT_EQ(PanelOutputs(), kResetOutputs);
}

TEST_F(AdvisorPanelTest, AFreshMainAfterIolAndBackStartsFromTheLoadState) {
  // Option3 with Option6 gives row 6, whose outputs differ from the load state, so a Main that
  // kept its state would fail ExpectLoadState later.
  Select("Option3");
  Select("Option6");
  Enter();
  ASSERT_NE(PanelOutputs(), kLoadOutputs);

  // Pressing IOL unloads Main, and Back on the Iol window loads a new one; Settle is called after
  // each click before checking what is loaded.
  Click(WindowClass::Main, "Command10");  // "IOL"
  Settle();
  ASSERT_FALSE(IsLoaded(WindowClass::Main));
  Click(WindowClass::Iol, "Command1");  // "Back"
  Settle();

  ASSERT_TRUE(IsLoaded(WindowClass::Main));
  ExpectLoadState();
  // The new Main must start with focus on Option1 and its load selection, so Enter gives row 2
  // again.
  EXPECT_EQ(FocusedName(WindowClass::Main), "Option1");
  Enter();
  EXPECT_EQ(PanelOutputs().procedure, (Shown{" Cataract Extraction+ PCC+Vitrectomy", kLightGreen}));
}

TEST_F(AdvisorPanelTest, ScreenshotAfterEnter) {
  // The first shot shows row 2 right after load; the second shows row 7 reached after row 1, with
  // Label3 empty on the light blue row 1 left it.
  Enter();
  SaveScreenshot(WindowClass::Main, QStringLiteral("advisor_panel_after_enter.png"));
  Select("Option6");
  Enter();
  Select("Option3");
  Select("Option4");
  Enter();
  SaveScreenshot(WindowClass::Main, QStringLiteral("advisor_panel_row_7_on_light_blue.png"));
  EXPECT_EQ(PanelOutputs().option2, (Shown{"", kLightBlue}));
}

}  // namespace

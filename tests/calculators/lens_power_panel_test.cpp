// The lens power calculator as a surgeon uses it: choose the method, type the biometry, press
// "Calculate IOL POWER" and read the power and the power adjusted for the child's age.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "tests/toolkit/drawn_lines.h"
#include "toolkit/program.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

// Both SRK II result labels show this caption when an entry is too large for a double, as the
// out-of-range cases below expect.
const QString kOutOfRange = QStringLiteral("Out of range");
// Label14 shows this caption for any length the length-only table does not cover, including the 0
// read from empty or unreadable text and lengths from 21.995 up.
const QString kRangeMessage = QStringLiteral("This formula is for axial length 17 to 21 mm only");

// The advisor's age options: below 2 years, 2-8 years, more than 8 years.
const char* const kAgeOptions[] = {"Option1", "Option2", "Option3"};

// Closes and records any error box while it lives, so that a fault fails the test instead of
// leaving it waiting on a modal box.
class ErrorBoxWatch {
 public:
  // Polls every 10 ms: a modal box runs its own event loop, and the timer still fires inside it,
  // so the box is found, recorded and accepted from there. As a fixture member the watch is built
  // before SetUp and lives until after TearDown.
  ErrorBoxWatch() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // The text is kept before accepting, so TearDown can name every box that appeared.
        shown_ << box->text();
        box->accept();
      }
    });
    timer_.start(10);
  }
  const QStringList& Shown() const { return shown_; }

 private:
  QTimer timer_;
  QStringList shown_;
};

// Puts text on the clipboard for the length of a test and gives back what was there.
class ClipboardText {
 public:
  // saved_ is filled in the initializer list, before the body replaces the clipboard text, so the
  // destructor puts back what was there before.
  explicit ClipboardText(const QString& text) : saved_(QApplication::clipboard()->text()) {
    QApplication::clipboard()->setText(text);
  }
  ~ClipboardText() { QApplication::clipboard()->setText(saved_); }
  // Copying is forbidden so that only one object restores the saved text.
  ClipboardText(const ClipboardText&) = delete;
  ClipboardText& operator=(const ClipboardText&) = delete;

 private:
  QString saved_;
};

class LensPowerPanelTest : public WindowTest {
 protected:
  // Each test starts from a freshly opened Main window, with its design texts and no method
  // chosen.
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
    // Focus reaches a box, and so runs its handler, only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Loaded(WindowClass::Main)));
  }

  void TearDown() override {
    // A test that showed any error box fails here, after its own checks, with the boxes' texts
    // joined by " | ".
    EXPECT_TRUE(errorBoxes_.Shown().isEmpty()) << errorBoxes_.Shown().join(" | ").toStdString();
    // The program must still be running when the test ends.
    EXPECT_FALSE(toolkit::program::HasEnded());
    WindowTest::TearDown();
  }

  static QString Text(const char* box) {
    return Control<toolkit::TextBox>(WindowClass::Main, box).Text();
  }
  static QString Caption(const char* label) {
    return Control<toolkit::Label>(WindowClass::Main, label).Caption();
  }
  static bool Shows(const char* control) {
    return Control<QWidget>(WindowClass::Main, control).isVisible();
  }
  static bool Selected(const char* option) {
    return Control<toolkit::OptionButton>(WindowClass::Main, option).Value();
  }

  static void Click(const char* control) { WindowTest::Click(WindowClass::Main, control); }
  // Click into the box (which empties Axl, K1 and K2) and type key by key.
  static void Type(const char* box, const QString& text) {
    WindowTest::Type(WindowClass::Main, box, text);
  }
  // Click into the box, select what it holds and type over it.
  static void Retype(const char* box, const QString& text) {
    Click(box);
    TypeOverFocused(text);
  }
  // Ctrl+A selects the whole text so the keys replace it instead of adding to it; if nothing has
  // focus the ASSERT ends only this helper, and the test goes on with the failure recorded.
  static void TypeOverFocused(const QString& text) {
    QWidget* focus = Loaded(WindowClass::Main).focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
  }
  static void Tab() { PressTab(WindowClass::Main); }
  static QString Focused() { return FocusedName(WindowClass::Main); }

  // Option7 selects the SRK II panel Frame9 and Option8 the length-only panel Frame10; Command3
  // and Command4 run their calculations.
  static void ChooseBiometry() { Click("Option7"); }
  static void ChooseAxialLength() { Click("Option8"); }
  static void CalculateSrkII() { Click("Command3"); }
  static void CalculateFromLength() { Click("Command4"); }

  // The position among the parent's children decides drawing order, so the two controls compared
  // must share a parent for the indexes to mean anything.
  static int StackIndex(const char* control) {
    QWidget& widget = Control<QWidget>(WindowClass::Main, control);
    return static_cast<int>(widget.parentWidget()->children().indexOf(&widget));
  }
  // The focus stops from Option1 round to Option1.
  static std::vector<std::string> TabWalkFromOption1() {
    // The walk starts with whatever holds focus, so callers first put focus on Option1.
    std::vector<std::string> walk{Focused().toStdString()};
    // At most 60 presses, so a tab cycle that never returns to Option1 ends instead of looping
    // forever; the failed comparison then shows the stops reached.
    for (int step = 0; step < 60; ++step) {
      Tab();
      walk.push_back(Focused().toStdString());
      if (walk.back() == "Option1") break;
    }
    return walk;
  }

  // Siblings later in their parent's list are drawn over the earlier ones.
  static bool LiesOver(const char* upper, const char* lower) {
    return StackIndex(upper) > StackIndex(lower);
  }

 private:
  ErrorBoxWatch errorBoxes_;
};

// ---- Method choice and panels -------------------------------------------------------------

TEST_F(LensPowerPanelTest, OpensWithNoMethodChosenAndBothPanelsHidden) {
  // Frame4 and Frame8 show from the start, while the method panels Frame9 and Frame10 wait for
  // Option7 or Option8.
  EXPECT_TRUE(Shows("Frame4"));
  EXPECT_TRUE(Shows("Frame8"));
  EXPECT_FALSE(Selected("Option7"));
  EXPECT_FALSE(Selected("Option8"));
  EXPECT_FALSE(Shows("Frame9"));
  EXPECT_FALSE(Shows("Frame10"));
  EXPECT_EQ(Focused(), "Option1");
}

TEST_F(LensPowerPanelTest, AFreshMainAfterIolAndBackStartsWithNoMethodAgain) {
  ChooseBiometry();
  Type("Axl", "23");
  Click("Command10");  // "IOL" unloads Main
  Settle();
  app::ReturnToMain(WindowClass::Iol);  // what the "Back" of Iol runs
  Settle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Loaded(WindowClass::Main)));
  // Main is rebuilt after the round trip through Iol: the 23 typed into Axl is gone and Axl shows
  // its design "00", while AA holds "Text1" because the length has not changed in this new window.
  EXPECT_FALSE(Selected("Option7"));
  EXPECT_FALSE(Shows("Frame9"));
  EXPECT_FALSE(Shows("Frame10"));
  ChooseBiometry();
  EXPECT_EQ(Text("Axl"), "00");
  EXPECT_EQ(Text("AA"), "Text1");
}

TEST_F(LensPowerPanelTest, EachPanelIsShownExactlyWhileItsOptionIsSelected) {
  // Option7 is clicked twice in a row, as is Option8, to check that clicking the option already
  // chosen keeps its panel shown.
  const char* const clicks[] = {"Option7", "Option7", "Option8", "Option8", "Option7"};
  for (const char* option : clicks) {
    SCOPED_TRACE(option);
    Click(option);
    EXPECT_EQ(Shows("Frame9"), Selected("Option7"));
    EXPECT_EQ(Shows("Frame10"), Selected("Option8"));
    EXPECT_TRUE(Selected(option));
  }
}

TEST_F(LensPowerPanelTest, EachPanelFirstShowsItsDesignTexts) {
  ChooseBiometry();
  EXPECT_EQ(Control<toolkit::Frame>(WindowClass::Main, "Frame9").Caption(), "SRK 2 Formula");
  // The entry boxes start with their design texts and the result labels start empty.
  for (const char* box : {"Axl", "K1", "K2"}) EXPECT_EQ(Text(box), "00") << box;
  EXPECT_EQ(Text("A"), "118.5");
  EXPECT_EQ(Caption("Label4"), "");
  EXPECT_EQ(Caption("Label5"), "");

  ChooseAxialLength();
  EXPECT_EQ(Control<toolkit::Frame>(WindowClass::Main, "Frame10").Caption(),
            "Using axial Length Only");
  EXPECT_EQ(Text("Axl2"), "00");
  EXPECT_EQ(Caption("Label14"), "");
}

TEST_F(LensPowerPanelTest, EntriesAndResultsAreKeptAcrossASwitchOfMethod) {
  ChooseBiometry();
  Type("Axl", "23");
  Type("K1", "43");
  Type("K2", "44");
  CalculateSrkII();
  ChooseAxialLength();
  Retype("Axl2", "18");
  CalculateFromLength();

  ChooseBiometry();
  EXPECT_EQ(Text("Axl"), "23");
  EXPECT_EQ(Text("K1"), "43");
  EXPECT_EQ(Text("K2"), "44");
  EXPECT_EQ(Text("AA"), "118.5");
  // 118.5 - (43 + 44) x 0.45 - 23 x 2.5 = 21.85, and with the age group Main opens with, 21.85 x
  // 0.8 = 17.48; an 18 mm length lies in the +24 D band.
  EXPECT_EQ(Caption("Label4"), "21.85");
  EXPECT_EQ(Caption("Label5"), "17.48");

  ChooseAxialLength();
  EXPECT_EQ(Text("Axl2"), "18");
  EXPECT_EQ(Caption("Label14"), "+ 24 D");
}

TEST_F(LensPowerPanelTest, OverlappingControlsAreStackedAsLaidOut) {
  ChooseBiometry();
  // Frame10 comes later than Frame9 among their parent's children, so it is drawn on top where the
  // panels overlap.
  EXPECT_TRUE(LiesOver("Frame10", "Frame9"));
  EXPECT_TRUE(LiesOver("Option8", "Option7"));
  EXPECT_TRUE(LiesOver("Frame5", "A2"));
  EXPECT_TRUE(LiesOver("Frame5", "AA"));

  // The covered boxes are live tab stops that nobody sees: Frame5 is what lies at their place.
  auto& srkPanel = Control<QWidget>(WindowClass::Main, "Frame9");
  auto& lengthFrame = Control<QWidget>(WindowClass::Main, "Frame5");
  for (const char* box : {"A2", "AA"}) {
    auto& covered = Control<QWidget>(WindowClass::Main, box);
    EXPECT_TRUE(covered.isVisible()) << box;
    EXPECT_TRUE(covered.isEnabled()) << box;
    // childAt at the center of each covered box finds Frame5 or something inside it, so the box is
    // hidden under the frame although it is visible and enabled.
    QWidget* seen = srkPanel.childAt(covered.geometry().center());
    EXPECT_TRUE(seen == &lengthFrame || lengthFrame.isAncestorOf(seen)) << box;
  }
}

// ---- The A-constant correction ------------------------------------------------------------

struct BandCase {
  const char* name;
  const char* length;
  const char* correction;
  const char* corrected;
};

// gtest prints a failing parameter through this, showing the case name instead of the struct's
// bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class CorrectionBandTest : public LensPowerPanelTest,
                           public ::testing::WithParamInterface<BandCase> {};

// Typing a length sets A2 to its band's correction and AA to A + correction with A at 118.5: below
// 20 gives 3, 20 to 21 gives 2, above 21 to 22 gives 1, above 22 to 24.5 gives 0, above 24.5 gives
// -0.5.
TEST_P(CorrectionBandTest, TypedLengthWritesItsBandsCorrectionAndTheCorrectedA) {
  ChooseBiometry();
  Type("Axl", GetParam().length);
  EXPECT_EQ(Text("A2"), GetParam().correction);
  EXPECT_EQ(Text("AA"), GetParam().corrected);
}

// Each case sits on or just beside a band edge; "abc" has no leading number and reads 0, which
// like -5 falls below 20.
INSTANTIATE_TEST_SUITE_P(Bounds, CorrectionBandTest,
                         ::testing::Values(BandCase{"Below20", "19.99", "3", "121.5"},
                                           BandCase{"Exactly20", "20", "2", "120.5"},
                                           BandCase{"Exactly21HoldsTwo", "21", "2", "120.5"},
                                           BandCase{"JustAbove21", "21.001", "1", "119.5"},
                                           BandCase{"Exactly22HoldsOne", "22", "1", "119.5"},
                                           BandCase{"JustAbove22", "22.001", "0", "118.5"},
                                           BandCase{"Exactly24_5HoldsZero", "24.5", "0", "118.5"},
                                           BandCase{"JustAbove24_5", "24.501", "-0.5", "118"},
                                           BandCase{"NegativeLength", "-5", "3", "121.5"},
                                           BandCase{"NoLeadingNumber", "abc", "3", "121.5"}),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                           // The case name becomes the test name, since gtest would otherwise only
                           // number the cases.
                           return std::string(info.param.name);
                         });

TEST_F(LensPowerPanelTest, CoveredBoxesHoldTheirDesignTextUntilTheLengthFirstChanges) {
  ChooseBiometry();
  // Until Axl first changes in this window, the covered boxes keep the text they were laid out
  // with.
  EXPECT_EQ(Text("A2"), "Text1");
  EXPECT_EQ(Text("AA"), "Text1");
}

TEST_F(LensPowerPanelTest, CorrectionFollowsEachCharacterTypedIntoTheLength) {
  ChooseBiometry();
  Click("Axl");
  EXPECT_EQ(Text("Axl"), "");
  // The click empties Axl, and the empty text reads 0, below 20: correction 3, corrected 118.5 + 3
  // = 121.5.
  EXPECT_EQ(Text("A2"), "3");
  EXPECT_EQ(Text("AA"), "121.5");

  struct Step {
    char key;
    const char* correction;
    const char* corrected;
  };
  // Traced: "2" reads 2 and gives 3; "24" gives 0; "24." reads 24 and gives 0; "24.5" is the
  // inclusive top of the 0 band; "24.51" passes it and gives -0.5 and 118.
  const Step steps[] = {{'2', "3", "121.5"},
                        {'4', "0", "118.5"},
                        {'.', "0", "118.5"},
                        {'5', "0", "118.5"},
                        {'1', "-0.5", "118"}};
  auto& length = Control<toolkit::TextBox>(WindowClass::Main, "Axl");
  for (const Step& step : steps) {
    QTest::keyClick(&length, step.key);
    // The trace is set after each key, so a failure shows the length as it then stands.
    SCOPED_TRACE(length.Text().toStdString());
    EXPECT_EQ(Text("A2"), step.correction);
    EXPECT_EQ(Text("AA"), step.corrected);
  }
  EXPECT_EQ(Text("Axl"), "24.51");
}

TEST_F(LensPowerPanelTest, KeratometryBoxesEmptyThemselvesOnFocusAndTouchNothingElse) {
  ChooseBiometry();
  Type("Axl", "23");
  for (const char* box : {"K1", "K2"}) {
    Type(box, "43");
    // Clicking A first moves focus away, so the next click gives the box focus afresh and runs its
    // emptying handler.
    Click("A");
    Click(box);
    EXPECT_EQ(Text(box), "") << box;
    EXPECT_EQ(Text("Axl"), "23");
    // With 23 still in Axl the band stays 0, so A2 and AA keep 0 and 118.5.
    EXPECT_EQ(Text("A2"), "0");
    EXPECT_EQ(Text("AA"), "118.5");
  }
}

TEST_F(LensPowerPanelTest, AEditedAfterTheLengthCountsOnlyOnceTheCorrectionIsWrittenAgain) {
  ChooseBiometry();
  Type("Axl", "23");
  Type("K1", "43");
  Type("K2", "44");
  Retype("A", "119");
  // AA is formed only when the length changes, so the new A of 119 is not in it yet.
  EXPECT_EQ(Text("AA"), "118.5");
  CalculateSrkII();
  EXPECT_EQ(Caption("Label4"), "21.85");  // still the sum formed with 118.5

  Click("Axl");  // emptied: the length reads 0 and its band writes the correction anew
  EXPECT_EQ(Text("A2"), "3");
  // 0 falls below 20, so AA = 119 + 3 = 122; typing 23 then gives 119 + 0.
  EXPECT_EQ(Text("AA"), "122");
  QTest::keyClicks(&Control<QWidget>(WindowClass::Main, "Axl"), "23");
  EXPECT_EQ(Text("AA"), "119");
  CalculateSrkII();
  // 119 - (43 + 44) x 0.45 - 23 x 2.5 = 22.35.
  EXPECT_EQ(Caption("Label4"), "22.35");
}

// Within one band the correction text stays the same, yet the corrected A constant must be
// formed again from the A on the screen: a new lens's constant counts from the next length.
TEST_F(LensPowerPanelTest, ANewAConstantCountsFromTheNextLengthInTheSameBand) {
  ChooseBiometry();
  Type("Axl", "19.5");
  ASSERT_EQ(Text("A2"), "3");
  ASSERT_EQ(Text("AA"), "121.5");
  Retype("A", "119");
  EXPECT_EQ(Text("AA"), "121.5");  // A has no handler of its own

  Click("Axl");  // emptied: still the band of +3
  EXPECT_EQ(Text("A2"), "3");
  EXPECT_EQ(Text("AA"), "122");
  QTest::keyClicks(&Control<QWidget>(WindowClass::Main, "Axl"), "19.2");
  Type("K1", "44");
  Type("K2", "44");
  // Option3 is the age group with factor 1, so Label5 equals Label4.
  Click("Option3");
  CalculateSrkII();
  EXPECT_EQ(Text("AA"), "122");
  EXPECT_EQ(Caption("Label4"), "34.4");  // 122 - 88 x 0.45 - 19.2 x 2.5
  EXPECT_EQ(Caption("Label5"), "34.4");
}

TEST_F(LensPowerPanelTest, TextTypedIntoTheCoveredBoxesReachedByTabIsUsed) {
  ChooseBiometry();
  Type("Axl", "23");
  // From Axl, Tab reaches the covered AA and then A2, though Frame5 hides both.
  Tab();
  ASSERT_EQ(Focused(), "AA");
  Tab();
  ASSERT_EQ(Focused(), "A2");

  // Each keystroke in A2 writes A plus what A2 then reads.
  struct Step {
    char key;
    const char* corrected;
  };
  QTest::keyClick(Loaded(WindowClass::Main).focusWidget(), Qt::Key_A, Qt::ControlModifier);
  // Ctrl+A above makes the first key replace A2's text: "1" gives 118.5 + 1 = 119.5, "1." still
  // reads 1, and "1.5" gives 120.
  const Step steps[] = {{'1', "119.5"}, {'.', "119.5"}, {'5', "120"}};
  for (const Step& step : steps) {
    QTest::keyClick(Loaded(WindowClass::Main).focusWidget(), step.key);
    EXPECT_EQ(Text("AA"), step.corrected) << "A2 " << Text("A2").toStdString();
  }

  // What is typed into AA is the corrected A constant the power is computed from.
  PressTab(WindowClass::Main, /*backwards=*/true);
  ASSERT_EQ(Focused(), "AA");
  TypeOverFocused("100");
  EXPECT_EQ(Text("AA"), "100");
  Tab();
  Tab();
  ASSERT_EQ(Focused(), "Command3");
  CalculateSrkII();
  EXPECT_EQ(Caption("Label4"), "42.5");  // 100 - 0 x 0.45 - 23 x 2.5, K1 and K2 untouched "00"
  // 42.5 x 0.8 = 34, the factor of the age group Main opens with.
  EXPECT_EQ(Caption("Label5"), "34");
}

// ---- The SRK II power and the age under-correction ----------------------------------------

// nullptr: the box is left untouched; "": it is only given the focus, which empties it.
struct SrkIICase {
  const char* name;
  const char* length;
  const char* k1;
  const char* k2;
  const char* correction;
  const char* corrected;
  // Label4's expected caption, written with at most 15 significant digits as the Length30 case
  // shows.
  const char* power;
  const char* adjusted[3];  // below 2 years, 2-8 years, more than 8 years
};

void PrintTo(const SrkIICase& c, std::ostream* os) { *os << c.name; }

class SrkIIPowerTest : public LensPowerPanelTest,
                       public ::testing::WithParamInterface<SrkIICase> {};

// The power does not depend on the age; only Label5 changes, by a factor of 0.8, 0.9 or 1 for the
// three groups: 21.85 gives 17.48, 19.665 and 21.85.
TEST_P(SrkIIPowerTest, PowerAndAdjustedPowerForEveryAgeGroup) {
  const SrkIICase& c = GetParam();
  ChooseBiometry();
  if (c.length != nullptr) Type("Axl", c.length);
  if (c.k1 != nullptr) Type("K1", c.k1);
  if (c.k2 != nullptr) Type("K2", c.k2);
  EXPECT_EQ(Text("A2"), c.correction);
  EXPECT_EQ(Text("AA"), c.corrected);
  for (int age = 0; age < 3; ++age) {
    SCOPED_TRACE(kAgeOptions[age]);
    Click(kAgeOptions[age]);
    CalculateSrkII();
    EXPECT_EQ(Caption("Label4"), c.power);
    EXPECT_EQ(Caption("Label5"), c.adjusted[age]);
  }
}

// Worked: 118 - (46.83 + 43.38) x 0.45 - 26.6 x 2.5 = 10.9055; an emptied length with "00"
// keratometry gives 121.5 - 0 - 0 = 121.5; with nothing typed, "Text1" and the "00" boxes all read
// 0, so the power is 0; a length of 30 gives 3.85 exactly but the double result is written to 15
// digits.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SrkIIPowerTest,
    ::testing::Values(
        SrkIICase{
            "Length23", "23", "43", "44", "0", "118.5", "21.85", {"17.48", "19.665", "21.85"}},
        SrkIICase{
            "Length19_5", "19.5", "45", "46", "3", "121.5", "31.8", {"25.44", "28.62", "31.8"}},
        SrkIICase{"Length21", "21", "44", "44", "2", "120.5", "28.4", {"22.72", "25.56", "28.4"}},
        SrkIICase{
            "Length25", "25", "41", "42", "-0.5", "118", "18.15", {"14.52", "16.335", "18.15"}},
        SrkIICase{"LengthEmptiedByFocus",
                  "",
                  nullptr,
                  nullptr,
                  "3",
                  "121.5",
                  "121.5",
                  {"97.2", "109.35", "121.5"}},
        SrkIICase{"KeratometryEmptied", "23", "", "", "0", "118.5", "61", {"48.8", "54.9", "61"}},
        SrkIICase{"NegativePower", "35", "45", "45", "-0.5", "118", "-10", {"-8", "-9", "-10"}},
        SrkIICase{"UnderCorrectionFromTheShownText",
                  "26.6",
                  "46.83",
                  "43.38",
                  "-0.5",
                  "118",
                  "10.9055",
                  {"8.7244", "9.81495", "10.9055"}},
        SrkIICase{"Length30ShowsDoubleArithmetic",
                  "30",
                  "43",
                  "44",
                  "-0.5",
                  "118",
                  "3.84999999999999",
                  {"3.07999999999999", "3.46499999999999", "3.84999999999999"}},
        SrkIICase{
            "NothingTyped", nullptr, nullptr, nullptr, "Text1", "Text1", "0", {"0", "0", "0"}}),
    [](const ::testing::TestParamInfo<SrkIICase>& info) { return std::string(info.param.name); });

// The age group is taken when Command3 is clicked, so Option3's factor 1 applies though Enter was
// pressed for 2-8 years.
TEST_F(LensPowerPanelTest, AgeGroupIsReadAtTheClickNotAtEnter) {
  ChooseBiometry();
  Type("Axl", "23");
  Type("K1", "43");
  Type("K2", "44");
  Click("Option2");
  Click("Command1");  // the advisor's "Enter" for 2-8 years
  Click("Option3");
  CalculateSrkII();
  EXPECT_EQ(Caption("Label4"), "21.85");
  EXPECT_EQ(Caption("Label5"), "21.85");

  // Neither another age, nor "Enter", nor "Reset", nor an edit changes the results shown.
  Click("Option1");
  Click("Command1");
  Click("Command2");
  Retype("A", "120");
  EXPECT_EQ(Caption("Label4"), "21.85");
  EXPECT_EQ(Caption("Label5"), "21.85");

  CalculateSrkII();
  // The retyped 120 has not reached AA, so the power is still 21.85, and Option1 clicked above
  // gives 21.85 x 0.8.
  EXPECT_EQ(Caption("Label5"), "17.48");
}

// ---- The power from the axial length alone ------------------------------------------------

TEST_F(LensPowerPanelTest, AxialLengthPowerFollowsTheBands) {
  ChooseAxialLength();
  CalculateFromLength();
  // Axl2 still holds "00", which reads 0, below the table.
  EXPECT_EQ(Caption("Label14"), kRangeMessage) << "nothing typed, 00";

  struct Case {
    const char* name;
    const char* length;
    QString power;
  };
  // From the cases: 17 up to below 18 gives +25 D with 17.995 not rounded up, 20 up to below 21
  // gives +21 D, 21 through 21.99 gives +19 D, and 21.995 is already outside; "21.5mm" reads its
  // leading 21.5.
  const Case cases[] = {
      {"16.99 is below the table", "16.99", kRangeMessage},
      {"17 is the first of +25 D", "17", "+ 25 D"},
      {"17.99 is still +25 D", "17.99", "+ 25 D"},
      {"17.995 is still +25 D", "17.995", "+ 25 D"},
      {"18 is the first of +24 D", "18", "+ 24 D"},
      {"19.999 is the last of +23 D", "19.999", "+ 23 D"},
      {"20 is the first of +21 D", "20", "+ 21 D"},
      {"20.995 is still +21 D", "20.995", "+ 21 D"},
      {"21 is the first of +19 D", "21", "+ 19 D"},
      {"21.99 is the last of +19 D", "21.99", "+ 19 D"},
      {"21.995 is above the table", "21.995", kRangeMessage},
      {"22 is above the table", "22", kRangeMessage},
      {"30 is above the table", "30", kRangeMessage},
      {"21.5mm reads its leading number", "21.5mm", "+ 19 D"},
      {"abc reads 0", "abc", kRangeMessage},
      {"00 reads 0", "00", kRangeMessage},
  };
  for (const Case& c : cases) {
    // Retype replaces the whole text each time, so each case stands alone.
    Retype("Axl2", c.length);
    CalculateFromLength();
    EXPECT_EQ(Caption("Label14"), c.power) << c.name;
  }
}

// ---- Bad input ----------------------------------------------------------------------------

const QString k400Digits = QString(400, QLatin1Char('9'));

struct OutOfRangeCase {
  const char* name;
  const char* box;
  QString text;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }

class OutOfRangeTest : public LensPowerPanelTest,
                       public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeTest, BothResultsSayOutOfRangeForEveryAgeGroup) {
  ChooseBiometry();
  Type("Axl", "23");
  Type("K1", "43");
  Type("K2", "44");
  // Every 400-digit entry reads beyond a double's range, so both results show as out of range for
  // each age group.
  Retype(GetParam().box, GetParam().text);
  if (std::string(GetParam().box) == "A") Type("Axl", "23");  // A reaches AA with the next length
  for (const char* age : kAgeOptions) {
    SCOPED_TRACE(age);
    Click(age);
    CalculateSrkII();
    EXPECT_EQ(Caption("Label4"), kOutOfRange);
    EXPECT_EQ(Caption("Label5"), kOutOfRange);
  }
}

INSTANTIATE_TEST_SUITE_P(HugeEntries, OutOfRangeTest,
                         ::testing::Values(OutOfRangeCase{"LengthOf400Digits", "Axl", k400Digits},
                                           OutOfRangeCase{"K1Of400Digits", "K1", k400Digits},
                                           OutOfRangeCase{"NegativeK2Of400Digits", "K2",
                                                          QLatin1Char('-') + k400Digits},
                                           OutOfRangeCase{"AOf400Digits", "A", k400Digits}),
                         [](const ::testing::TestParamInfo<OutOfRangeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LensPowerPanelTest, ThePowerShownForTheLargestDoubleReadsBackWithoutFailing) {
  // The largest double, shown to 15 digits, rounds up to a text at the edge of the range.
  const QString largest = QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'));
  ChooseBiometry();
  Type("Axl", "23");
  Tab();
  ASSERT_EQ(Focused(), "AA");
  // Typed into AA it is the corrected A constant itself; with K1 and K2 at 0, subtracting 23 x 2.5
  // is lost below the double's precision.
  TypeOverFocused(largest);
  Type("K1", "0");
  Type("K2", "0");
  Click("Option2");
  CalculateSrkII();
  // Written with 15 significant digits the power rounds up to 1.79769313486232e308, a text above
  // the largest double.
  EXPECT_EQ(Caption("Label4"), QStringLiteral("179769313486232") + QString(294, QLatin1Char('0')));
  // Read back either as the largest double or as beyond it; both are defined results.
  const QString adjusted = Caption("Label5");
  // Read back as the largest double, Option2's factor 0.9 gives 1.61792382137608e308; read as
  // beyond it, the label says out of range.
  EXPECT_TRUE(adjusted == kOutOfRange ||
              adjusted == QStringLiteral("161792382137608") + QString(294, QLatin1Char('0')))
      << adjusted.left(30).toStdString();
}

TEST_F(LensPowerPanelTest, GarbageInEveryBoxReadsAsItsLeadingNumber) {
  ChooseBiometry();
  Retype("A", "abc");
  Type("Axl", "-");
  // "abc" in A reads 0 and "-" in Axl reads 0, whose band gives 3, so AA = 0 + 3 = 3.
  EXPECT_EQ(Text("A2"), "3");
  EXPECT_EQ(Text("AA"), "3");
  Type("K1", ".");
  {
    // The paragraph is pasted rather than typed: a line break, stray dots and dashes follow its
    // leading 44.
    const ClipboardText paragraph(
        "44 D on the flat axis, measured twice.\nThe second reading agreed; see the notes below, "
        "which run on for a while - 1.2.3 -- . . abc");
    Click("K2");
    // The click empties K2, so after the paste it holds only the paragraph; leaving the block
    // gives the clipboard back before the checks.
    QTest::keyClick(&Control<QWidget>(WindowClass::Main, "K2"), Qt::Key_V, Qt::ControlModifier);
  }
  EXPECT_TRUE(Text("K2").startsWith("44 D on the flat axis")) << Text("K2").toStdString();
  CalculateSrkII();
  EXPECT_EQ(Caption("Label4"), "-16.8");  // 3 - (44 + 0) x 0.45 - 0 x 2.5
  EXPECT_EQ(Caption("Label5"), "-13.44");

  ChooseAxialLength();
  // Each text reads 0 or a number far outside the table, so Label14 shows the range message for
  // all of them.
  for (const QString& text : {QStringLiteral("-"), QStringLiteral("."), QStringLiteral("-.x"),
                              k400Digits, QStringLiteral("-") + k400Digits}) {
    Retype("Axl2", text);
    CalculateFromLength();
    EXPECT_EQ(Caption("Label14"), kRangeMessage) << text.left(20).toStdString();
  }
}

// ---- Long results on the screen ----------------------------------------------------------

// Results of up to 15 significant digits, a sign and a point often need both lines of their
// label; entries that make no sense give results too long for them.
struct LongResultCase {
  const char* name;
  QString length;
  const char* k1;
  const char* k2;
  QString power;
  QString adjusted;  // below 2 years
  bool elided;       // too long for two lines
};

void PrintTo(const LongResultCase& c, std::ostream* os) { *os << c.name; }

class LongResultTest : public LensPowerPanelTest,
                       public ::testing::WithParamInterface<LongResultCase> {};

TEST_P(LongResultTest, IsReadWholeOrEndsInAnEllipsisAndIsDrawnAtOnce) {
  const LongResultCase& c = GetParam();
  ChooseBiometry();
  // With the below-2-years group the power is AA - (K1 + K2) x 0.45 - length x 2.5, and the
  // adjusted power is that times 0.8.
  Type("Axl", c.length);
  Type("K1", c.k1);
  Type("K2", c.k2);
  Click("Option1");  // Below 2 Years
  CalculateSrkII();
  EXPECT_EQ(Caption("Label4"), c.power);
  EXPECT_EQ(Caption("Label5"), c.adjusted);
  for (const char* name : {"Label4", "Label5"}) {
    auto& label = Control<toolkit::Label>(WindowClass::Main, name);
    // grab paints the label off screen; drawing must take under 100 ms even for a caption hundreds
    // of digits long.
    QElapsedTimer timer;
    timer.start();
    label.grab();
    EXPECT_LT(timer.elapsed(), 100) << name << " takes a noticeable time to draw";
    // The drawn label is checked against the case's elided flag, which only the 1e200 case sets.
    EXPECT_TRUE(drawnlines::ShowsCaption(label, c.elided)) << name;
  }
}

// Worked: a length of 1e20 gives 118 - 39.15 - 2.5e21, written positionally as -25 and 19 zeros,
// and times 0.8 as -2 and 20 zeros; 1e200 gives results over 200 digits, too long for two lines.
INSTANTIATE_TEST_SUITE_P(
    Results, LongResultTest,
    ::testing::Values(
        LongResultCase{"Length30", "30", "43", "44", "3.84999999999999", "3.07999999999999",
                       false},
        LongResultCase{"LengthOf1e20", "1" + QString(20, u'0'), "43", "44",
                       "-25" + QString(19, u'0'), "-2" + QString(20, u'0'), false},
        LongResultCase{"Length31_3599999", "31.3599999", "44", "44", "0.000000250000013579665",
                       "0.000000200000010863732", false},
        LongResultCase{"LengthOf1e200", "1" + QString(200, u'0'), "43", "44",
                       "-25" + QString(199, u'0'), "-2" + QString(200, u'0'), true},
        LongResultCase{"LengthOf400Digits", k400Digits, "43", "44", kOutOfRange, kOutOfRange,
                       false}),
    [](const ::testing::TestParamInfo<LongResultCase>& info) {
      return std::string(info.param.name);
    });

// ---- Main's tab order ---------------------------------------------------------------------

// Tab stops once in each option group, on its selected or last focused option; the rest follows
// the tab indexes, the controls of a hidden panel passed over.
TEST_F(LensPowerPanelTest, TabWalksMainInItsOrderWithEachPanelAndWithNone) {
  using Walk = std::vector<std::string>;
  // Option1 stands for its option group and Option4 for another, then the advisor's Enter and
  // Reset.
  const Walk advisor = {"Option1", "Option4", "Command1", "Command2"};
  const Walk navigation = {"Command5", "Command6",  "Command7",  "Command8",
                           "Command9", "Command10", "Command11", "Option1"};
  const auto join = [](std::initializer_list<Walk> parts) {
    Walk walk;
    for (const Walk& part : parts) walk.insert(walk.end(), part.begin(), part.end());
    return walk;
  };

  // With no method chosen Option7 stands for the method group and no panel control is a stop.
  EXPECT_EQ(TabWalkFromOption1(), join({advisor, {"Option7"}, navigation})) << "no method chosen";

  ChooseBiometry();
  // Clicking Option1 puts focus back where TabWalkFromOption1 must start.
  Click("Option1");
  EXPECT_EQ(
      TabWalkFromOption1(),
      join({advisor, {"Option7", "A", "K2", "K1", "Axl", "AA", "A2", "Command3"}, navigation}))
      << "Biometry";

  ChooseAxialLength();
  Click("Option1");
  EXPECT_EQ(TabWalkFromOption1(), join({advisor, {"Option8", "Axl2", "Command4"}, navigation}))
      << "Axial Length";
}

// ---- What people look at ------------------------------------------------------------------

TEST_F(LensPowerPanelTest, ScreenshotsOfEachMethodPanel) {
  SaveScreenshot(WindowClass::Main, "main_no_method.png");
  ChooseBiometry();
  Type("Axl", "23");
  Type("K1", "43");
  Type("K2", "44");
  CalculateSrkII();
  SaveScreenshot(WindowClass::Main, "main_srk2_panel.png");
  ChooseAxialLength();
  // 16 lies below the table, so the last screenshot shows the range message in Label14.
  Retype("Axl2", "16");
  CalculateFromLength();
  SaveScreenshot(WindowClass::Main, "main_axial_length_panel.png");
  EXPECT_TRUE(Shows("Frame10"));
}

}  // namespace

// The anti-amblyopia window as a surgeon uses it: choose the child's age, read the occlusion
// regimen of the better and the worse eye.
#include <string>

#include "tests/guidance/regimen_cases.h"
#include "tests/support/window_test.h"

namespace {

using app::WindowClass;
using guidancetest::kRegimenCases;
using guidancetest::RegimenCase;
using toolkit::Label;
using toolkit::OptionButton;

// Label3 of a fresh window must equal this text exactly, because ExpectFresh compares the caption
// whole.
constexpr std::string_view kAdvice = "Never open both eye same time during treatment";

// Passes the pointer with an explicit length, so the conversion never depends on a terminating
// null. The views in kRegimenCases can be passed as they stand.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class AmblyWindowTest : public testsupport::WindowTest {
 protected:
  // Main is opened as well as Ambly, because some tests click Main's "Command8" to open Ambly
  // again.
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
    app::OpenWindow(WindowClass::Ambly);
  }

  // Label1 holds the better eye's caption and Label2 the worse eye's, as RegimenCase records them.
  static QString BetterEye() { return Control<Label>(WindowClass::Ambly, "Label1").Caption(); }
  static QString WorseEye() { return Control<Label>(WindowClass::Ambly, "Label2").Caption(); }
  static OptionButton& Option(std::string_view name) {
    return Control<OptionButton>(WindowClass::Ambly, name);
  }
  static void Choose(std::string_view option) { Click(WindowClass::Ambly, option); }

  // A freshly loaded window: no age chosen, no regimen, the advice shown.
  static void ExpectFresh() {
    // Every age option must be unchecked. Each failure is tagged with that option's age caption.
    for (const RegimenCase& c : kRegimenCases) {
      EXPECT_FALSE(Option(c.option).Value()) << c.age;
    }
    EXPECT_EQ(BetterEye(), QString());
    EXPECT_EQ(WorseEye(), QString());
    EXPECT_EQ(Control<Label>(WindowClass::Ambly, "Label3").Caption(), ToQString(kAdvice));
  }
};

TEST_F(AmblyWindowTest, OpensWithNoAgeChosenAndTheFocusOnTheFirstAge) {
  ExpectFresh();
  EXPECT_EQ(FocusedName(WindowClass::Ambly), QStringLiteral("Option1"));
  EXPECT_EQ(Control<toolkit::Frame>(WindowClass::Ambly, "Frame1").Caption(),
            QStringLiteral("Anti Amblyopia Treatment"));
  EXPECT_EQ(Control<toolkit::Frame>(WindowClass::Ambly, "Frame2").Caption(),
            QStringLiteral("Patient Age"));
  SaveScreenshot(WindowClass::Ambly, QStringLiteral("guidance_Ambly_fresh.png"));
}

// Goes through the ages in table order on one window, so each choice replaces the one before it.
TEST_F(AmblyWindowTest, EachAgeShowsItsRegimen) {
  for (const RegimenCase& c : kRegimenCases) {
    SCOPED_TRACE(std::string(c.age));
    EXPECT_EQ(Option(c.option).Caption(), ToQString(c.age));
    Choose(c.option);
    EXPECT_EQ(BetterEye(), ToQString(c.betterEye));
    EXPECT_EQ(WorseEye(), ToQString(c.worseEye));
    // Exactly one option may be checked after each choice: the chosen one true, all six others
    // false.
    for (const RegimenCase& other : kRegimenCases) {
      EXPECT_EQ(Option(other.option).Value(), other.option == c.option) << other.age;
    }
  }
}

// "Better Eye 3 day occlusion " is 27 characters and "Worse 1 day occlusion " is 22. Both counts
// include the final blank, so trimming either caption breaks the sizes.
TEST_F(AmblyWindowTest, CaptionsKeepTheirTrailingBlank) {
  Choose("Option3");  // "3 Years"
  EXPECT_EQ(BetterEye().size(), 27);
  EXPECT_EQ(WorseEye().size(), 22);
  EXPECT_TRUE(BetterEye().endsWith(QLatin1Char(' ')));
  EXPECT_TRUE(WorseEye().endsWith(QLatin1Char(' ')));
  SaveScreenshot(WindowClass::Ambly, QStringLiteral("guidance_Ambly_3_years.png"));
}

// The oldest option must repeat the six-year captions rather than show a seventh day. The captions
// are captured at six years and compared after choosing Option7.
TEST_F(AmblyWindowTest, MoreThanSixYearsIsTreatedAsSixYears) {
  Choose("Option6");  // "6 Years"
  const QString betterAtSix = BetterEye();
  const QString worseAtSix = WorseEye();
  Choose("Option7");  // "More than 6 Years"
  EXPECT_EQ(BetterEye(), betterAtSix);
  EXPECT_EQ(WorseEye(), worseAtSix);
  EXPECT_EQ(BetterEye(), QStringLiteral("Better Eye 6 day occlusion "));
}

// Choosing "5 Years" and then "2 Year" must leave only the second regimen. Clicking the already
// checked option keeps it checked and writes the same caption again.
TEST_F(AmblyWindowTest, AnotherAgeReplacesTheBetterEyeAndChoosingAgainRewritesIt) {
  Choose("Option5");  // "5 Years"
  Choose("Option2");  // "2 Year"
  EXPECT_EQ(BetterEye(), QStringLiteral("Better Eye 2 day occlusion "));
  EXPECT_EQ(WorseEye(), QStringLiteral("Worse 1 day occlusion "));
  Choose("Option2");
  EXPECT_TRUE(Option("Option2").Value());
  EXPECT_EQ(BetterEye(), QStringLiteral("Better Eye 2 day occlusion "));
}

TEST_F(AmblyWindowTest, KeyboardChoiceShowsTheRegimenOfTheChosenAge) {
  // Arrow keys move within the group only in the active window, as on a desktop.
  Activate(WindowClass::Ambly);
  toolkit::Window& ambly = Loaded(WindowClass::Ambly);
  ASSERT_EQ(FocusedName(WindowClass::Ambly), QStringLiteral("Option1"));
  // Space checks the option that holds the focus, which the assertion above requires to be
  // Option1.
  QTest::keyClick(ambly.focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Option("Option1").Value());
  EXPECT_EQ(BetterEye(), QStringLiteral("Better Eye 1 day occlusion "));

  // However the arrows move through the ages, the regimen shown is that of the age selected.
  for (int step = 0; step < 3; ++step) QTest::keyClick(ambly.focusWidget(), Qt::Key_Down);
  const RegimenCase* chosen = nullptr;
  for (const RegimenCase& c : kRegimenCases) {
    if (Option(c.option).Value()) chosen = &c;
  }
  // With no option checked, the test stops here instead of dereferencing null below.
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(FocusedName(WindowClass::Ambly), ToQString(chosen->option));
  EXPECT_EQ(BetterEye(), ToQString(chosen->betterEye)) << chosen->age;
  EXPECT_EQ(WorseEye(), ToQString(chosen->worseEye)) << chosen->age;
}

// "Back" must unload the window. Opening it again from Main then builds a new one, with no age
// remembered.
TEST_F(AmblyWindowTest, BackThenAntiAmblyopiaRxGivesAFreshWindow) {
  Choose("Option4");
  Click(WindowClass::Ambly, "Command1");  // "Back"
  Settle();
  ASSERT_FALSE(IsLoaded(WindowClass::Ambly));
  Click(WindowClass::Main, "Command8");  // "Anti Amblyopia Rx"
  ASSERT_TRUE(IsLoaded(WindowClass::Ambly));
  ExpectFresh();
}

// Closing through the window's own close box must unload it just as "Back" does.
TEST_F(AmblyWindowTest, ClosedWithItsCloseBoxAndOpenedAgainItIsFresh) {
  Choose("Option6");
  Loaded(WindowClass::Ambly).close();
  Settle();
  ASSERT_FALSE(IsLoaded(WindowClass::Ambly));
  app::OpenWindow(WindowClass::Ambly);
  ExpectFresh();
}

// While Ambly is loaded, Main's "Command8" must return the same window object, compared by
// address. The chosen age and its captions therefore survive.
TEST_F(AmblyWindowTest, OpeningItAgainWhileOpenKeepsTheChosenAge) {
  toolkit::Window* open = &Loaded(WindowClass::Ambly);
  Choose("Option5");
  Click(WindowClass::Main, "Command8");  // "Anti Amblyopia Rx"
  EXPECT_EQ(&Loaded(WindowClass::Ambly), open);
  EXPECT_TRUE(Option("Option5").Value());
  EXPECT_EQ(BetterEye(), QStringLiteral("Better Eye 5 day occlusion "));
  EXPECT_EQ(WorseEye(), QStringLiteral("Worse 1 day occlusion "));
}

}  // namespace

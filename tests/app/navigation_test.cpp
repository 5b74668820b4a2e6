// Moving between windows as a surgeon does: the navigation bar, "Back", "IOL" and "Quit",
// all through real clicks.
#include <QCloseEvent>
#include <QCoreApplication>

#include "tests/support/window_test.h"
#include "toolkit/program.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

class NavigationTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
  }

  // Main's own state that a surgeon would notice losing: a chosen age group.
  static void ChangeMainState() { Click(WindowClass::Main, "Option2"); }
  static bool MainKeptState() {
    return Control<toolkit::OptionButton>(WindowClass::Main, "Option2").Value();
  }
  static bool MainIsFresh() {
    return Control<toolkit::OptionButton>(WindowClass::Main, "Option1").Value() &&
           Control<toolkit::OptionButton>(WindowClass::Main, "Option4").Value();
  }
  static void CloseBox(WindowClass windowClass) { Loaded(windowClass).close(); }
};

TEST_F(NavigationTest, EachGuidanceButtonOpensItsWindowBesideMain) {
  struct Case {
    const char* button;
    WindowClass opens;
  };
  const Case cases[] = {{"Command5", WindowClass::Couns},   {"Command11", WindowClass::Invest},
                        {"Command6", WindowClass::Aphakia}, {"Command7", WindowClass::Contact},
                        {"Command8", WindowClass::Ambly}};
  ChangeMainState();
  toolkit::Window* main = &Loaded(WindowClass::Main);
  int expected = 1;
  for (const Case& c : cases) {
    Click(WindowClass::Main, c.button);
    EXPECT_TRUE(IsLoaded(c.opens)) << c.button;
    EXPECT_TRUE(Loaded(c.opens).isVisible()) << c.button;
    EXPECT_EQ(LoadedCount(), ++expected) << c.button;
  }
  EXPECT_EQ(&Loaded(WindowClass::Main), main);
  EXPECT_TRUE(MainKeptState());
}

TEST_F(NavigationTest, AButtonPressedTwiceLeavesOneWindowWithItsState) {
  Click(WindowClass::Main, "Command8");
  toolkit::Window* ambly = &Loaded(WindowClass::Ambly);
  Click(WindowClass::Ambly, "Option4");
  Click(WindowClass::Main, "Command8");
  EXPECT_EQ(&Loaded(WindowClass::Ambly), ambly);
  EXPECT_TRUE(Control<toolkit::OptionButton>(WindowClass::Ambly, "Option4").Value());
  EXPECT_EQ(LoadedCount(), 2);
}

TEST_F(NavigationTest, IolReplacesMainAndBackBringsAFreshOne) {
  ChangeMainState();
  Click(WindowClass::Main, "Command10");
  EXPECT_TRUE(IsLoaded(WindowClass::Iol));
  EXPECT_FALSE(IsLoaded(WindowClass::Main));
  Settle();
  Click(WindowClass::Iol, "Command1");
  EXPECT_FALSE(IsLoaded(WindowClass::Iol));
  ASSERT_TRUE(IsLoaded(WindowClass::Main));
  EXPECT_TRUE(MainIsFresh());
  EXPECT_EQ(LoadedCount(), 1);
}

TEST_F(NavigationTest, BackOnAnotherWindowAfterIolBringsOneMainOnly) {
  Click(WindowClass::Main, "Command5");
  Click(WindowClass::Main, "Command10");
  Settle();
  Click(WindowClass::Couns, "Command1");
  ASSERT_TRUE(IsLoaded(WindowClass::Main));
  EXPECT_FALSE(IsLoaded(WindowClass::Couns));
  EXPECT_TRUE(IsLoaded(WindowClass::Iol));
  toolkit::Window* main = &Loaded(WindowClass::Main);
  ChangeMainState();
  Click(WindowClass::Iol, "Command1");
  EXPECT_EQ(&Loaded(WindowClass::Main), main);
  EXPECT_TRUE(MainKeptState());
  EXPECT_EQ(LoadedCount(), 1);
}

TEST_F(NavigationTest, IolWhileIolIsOpenShowsTheSameIolAndClosesMain) {
  Click(WindowClass::Main, "Command5");
  Click(WindowClass::Main, "Command10");
  toolkit::Window* iol = &Loaded(WindowClass::Iol);
  Settle();
  Click(WindowClass::Couns, "Command1");
  Click(WindowClass::Main, "Command10");
  EXPECT_EQ(&Loaded(WindowClass::Iol), iol);
  EXPECT_FALSE(IsLoaded(WindowClass::Main));
  EXPECT_EQ(LoadedCount(), 1);
}

TEST_F(NavigationTest, BackKeepsMainAsTheSurgeonLeftIt) {
  ChangeMainState();
  toolkit::Window* main = &Loaded(WindowClass::Main);
  Click(WindowClass::Main, "Command5");
  Click(WindowClass::Main, "Command8");
  Click(WindowClass::Ambly, "Command1");
  EXPECT_FALSE(IsLoaded(WindowClass::Ambly));
  EXPECT_TRUE(IsLoaded(WindowClass::Couns));
  EXPECT_EQ(&Loaded(WindowClass::Main), main);
  EXPECT_TRUE(MainKeptState());
}

TEST_F(NavigationTest, SpaceOnTheFocusedBackWorksAsAClick) {
  Click(WindowClass::Main, "Command6");
  auto& back = Control<toolkit::CommandButton>(WindowClass::Aphakia, "Command1");
  back.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&back, Qt::Key_Space);
  EXPECT_FALSE(IsLoaded(WindowClass::Aphakia));
  EXPECT_TRUE(IsLoaded(WindowClass::Main));
}

TEST_F(NavigationTest, QuitWithSeveralWindowsOpenEndsTheProgramAtOnce) {
  Click(WindowClass::Main, "Command5");
  Click(WindowClass::Main, "Command8");
  Click(WindowClass::Main, "Command9");
  EXPECT_TRUE(toolkit::program::HasEnded());
  EXPECT_EQ(LoadedCount(), 0);
}

TEST_F(NavigationTest, MainsCloseBoxLeavesCounsRunningAndItsBackBringsAFreshMain) {
  ChangeMainState();
  Click(WindowClass::Main, "Command5");
  CloseBox(WindowClass::Main);
  EXPECT_FALSE(IsLoaded(WindowClass::Main));
  EXPECT_TRUE(IsLoaded(WindowClass::Couns));
  EXPECT_FALSE(toolkit::program::HasEnded());
  Settle();
  Click(WindowClass::Couns, "Command1");
  ASSERT_TRUE(IsLoaded(WindowClass::Main));
  EXPECT_TRUE(MainIsFresh());
  EXPECT_FALSE(IsLoaded(WindowClass::Couns));
}

TEST_F(NavigationTest, ClosingEveryWindowWithItsCloseBoxEndsTheProgram) {
  Click(WindowClass::Main, "Command7");
  CloseBox(WindowClass::Main);
  EXPECT_FALSE(toolkit::program::HasEnded());
  CloseBox(WindowClass::Contact);
  EXPECT_TRUE(toolkit::program::HasEnded());
}

// Tab stops once in each option group, on its selected (or last focused) option, as the
// desktop's option groups do; the arrow keys move within the group.
TEST_F(NavigationTest, TabWalksMainInItsOwnOrderWithNoMethodChosen) {
  const QString expected[] = {"Option1",  "Option4",  "Command1", "Command2", "Option7",
                              "Command5", "Command6", "Command7", "Command8", "Command9",
                              "Command10", "Command11", "Option1"};
  EXPECT_EQ(FocusedName(WindowClass::Main), expected[0]);
  for (std::size_t i = 1; i < std::size(expected); ++i) {
    PressTab(WindowClass::Main);
    EXPECT_EQ(FocusedName(WindowClass::Main), expected[i]) << "after Tab number " << i;
  }
  for (std::size_t i = std::size(expected) - 1; i > 0; --i) {
    PressTab(WindowClass::Main, /*backwards=*/true);
    EXPECT_EQ(FocusedName(WindowClass::Main), expected[i - 1]) << "after Shift+Tab to " << i - 1;
  }
}

TEST_F(NavigationTest, BackIsTheLastStopOfEachGuidanceWindowAndTabWrapsFromIt) {
  struct Case {
    const char* button;
    WindowClass window;
    const char* first;
    const char* back;
  };
  const Case cases[] = {{"Command5", WindowClass::Couns, "Text2", "Command1"},
                        {"Command11", WindowClass::Invest, "Text1", "Back"},
                        {"Command6", WindowClass::Aphakia, "Text1", "Command1"},
                        {"Command7", WindowClass::Contact, "Text1", "Command1"},
                        {"Command8", WindowClass::Ambly, "Option1", "Command1"}};
  for (const Case& c : cases) {
    Click(WindowClass::Main, c.button);
    EXPECT_EQ(FocusedName(c.window), c.first) << c.button;
    Control<QWidget>(c.window, c.back).setFocus(Qt::TabFocusReason);
    PressTab(c.window);
    EXPECT_EQ(FocusedName(c.window), c.first) << c.button;
    PressTab(c.window, /*backwards=*/true);
    EXPECT_EQ(FocusedName(c.window), c.back) << c.button;
  }
}

TEST_F(NavigationTest, SavesEveryWindowForPeopleToLookAt) {
  for (const char* button : {"Command5", "Command11", "Command6", "Command7", "Command8"}) {
    Click(WindowClass::Main, button);
  }
  SaveScreenshot(WindowClass::Main, "Main.png");
  SaveScreenshot(WindowClass::Couns, "Couns.png");
  SaveScreenshot(WindowClass::Invest, "Invest.png");
  SaveScreenshot(WindowClass::Aphakia, "Aphakia.png");
  SaveScreenshot(WindowClass::Contact, "Contact.png");
  SaveScreenshot(WindowClass::Ambly, "Ambly.png");
  Click(WindowClass::Main, "Command10");
  SaveScreenshot(WindowClass::Iol, "Iol.png");
  EXPECT_TRUE(IsLoaded(WindowClass::Iol));
}

}  // namespace

// Moving between windows as a surgeon does: the navigation bar, "Back", "IOL" and "Quit",
// all through real clicks.
#include <QApplication>
#include <QCloseEvent>
#include <functional>
#include <algorithm>
#include <string>
#include <vector>
#include <QCoreApplication>

#include "tests/support/window_test.h"
#include "toolkit/program.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

// Fixture that starts each test with Main open on its own. It adds helpers that change or read
// Main's option buttons and that shut a window the way its close box does.
class NavigationTest : public WindowTest {
 protected:
  // The base SetUp runs first, and Main is opened only after it, so every test begins from the
  // state WindowTest prepares.
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
  }

  // Main's own state that a surgeon would notice losing: a chosen age group.
  static void ChangeMainState() { Click(WindowClass::Main, "Option2"); }
  // True while Option2 is selected. Tests call ChangeMainState beforehand so this can tell a Main
  // that kept its state from one that was loaded again.
  static bool MainKeptState() {
    return Control<toolkit::OptionButton>(WindowClass::Main, "Option2").Value();
  }
  // A newly loaded Main has Option1 and Option4 selected, its design-time choices. Tests that
  // expect a reload check both.
  static bool MainIsFresh() {
    return Control<toolkit::OptionButton>(WindowClass::Main, "Option1").Value() &&
           Control<toolkit::OptionButton>(WindowClass::Main, "Option4").Value();
  }
  // QWidget::close sends a close event as the title bar's close box does, so the program's own
  // close handling runs rather than any button handler.
  static void CloseBox(WindowClass windowClass) { Loaded(windowClass).close(); }
};

// Each button on Main must open its guidance window beside Main, without reloading or replacing
// Main.
TEST_F(NavigationTest, EachGuidanceButtonOpensItsWindowBesideMain) {
  struct Case {
    const char* button;
    WindowClass opens;
  };
  const Case cases[] = {{"Command5", WindowClass::Couns},   {"Command11", WindowClass::Invest},
                        {"Command6", WindowClass::Aphakia}, {"Command7", WindowClass::Contact},
                        {"Command8", WindowClass::Ambly}};
  // Changing Main first lets the final MainKeptState check prove that none of the five clicks
  // reloaded Main.
  ChangeMainState();
  // Comparing this address with Main's address at the end shows that the same Main object is still
  // the one loaded.
  toolkit::Window* main = &Loaded(WindowClass::Main);
  // Only Main is loaded at the start, so the expected count goes 2, 3, 4, 5, 6 over the five
  // cases.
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

// Pressing Command8 a second time must reuse the loaded Ambly: the same object, with Option4 still
// selected, and only Main and Ambly loaded.
TEST_F(NavigationTest, AButtonPressedTwiceLeavesOneWindowWithItsState) {
  Click(WindowClass::Main, "Command8");
  toolkit::Window* ambly = &Loaded(WindowClass::Ambly);
  Click(WindowClass::Ambly, "Option4");
  Click(WindowClass::Main, "Command8");
  EXPECT_EQ(&Loaded(WindowClass::Ambly), ambly);
  EXPECT_TRUE(Control<toolkit::OptionButton>(WindowClass::Ambly, "Option4").Value());
  EXPECT_EQ(LoadedCount(), 2);
}

// Command10 swaps Main for Iol. Command1 on Iol then loads a new Main, so the Option2 choice made
// before the swap is gone.
TEST_F(NavigationTest, IolReplacesMainAndBackBringsAFreshOne) {
  ChangeMainState();
  Click(WindowClass::Main, "Command10");
  EXPECT_TRUE(IsLoaded(WindowClass::Iol));
  EXPECT_FALSE(IsLoaded(WindowClass::Main));
  // Lets pending events from the swap run before Back is clicked on Iol.
  Settle();
  Click(WindowClass::Iol, "Command1");
  EXPECT_FALSE(IsLoaded(WindowClass::Iol));
  // This is an ASSERT because MainIsFresh looks up Main's controls, which needs a loaded Main.
  ASSERT_TRUE(IsLoaded(WindowClass::Main));
  EXPECT_TRUE(MainIsFresh());
  EXPECT_EQ(LoadedCount(), 1);
}

// Couns stays open while IOL unloads Main. Back on Couns then brings Main back beside Iol. The
// later Back on Iol must reuse that Main, shown by the same pointer and the kept Option2, rather
// than load a second one.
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
  // Back on Iol unloads Iol too, which leaves Main alone.
  EXPECT_EQ(LoadedCount(), 1);
}

// After Back on Couns has brought Main back beside Iol, pressing IOL again finds Iol already
// loaded. The same Iol object is kept, and Main is unloaded once more.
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

// Back on Ambly unloads only Ambly. Couns, opened earlier, stays loaded, and Main stays the same
// object with Option2 selected.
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

// A window called for while it is open but minimised or behind another comes back as it was
// left: restored, active, at the place it was moved to, with its choices and its focus.
TEST_F(NavigationTest, AWindowCalledForAgainComesForwardAsItWasLeft) {
  // Each case gives the window to bring back, what to do in it first, how to check that this
  // survived, whether to minimise it or only cover it, and which window and button call it
  // forward.
  struct Case {
    const char* name;
    WindowClass window;
    std::function<void()> leave;  // what the surgeon did in it before turning away
    std::function<bool()> kept;
    bool minimised;
    WindowClass pressedOn;
    const char* button;
  };
  // Reads an option button's Value. It is a lambda so that the Ambly case's kept check can capture
  // it.
  const auto selected = [](WindowClass windowClass, const char* option) {
    return Control<toolkit::OptionButton>(windowClass, option).Value();
  };
  const Case cases[] = {
      {"Anti Amblyopia Rx, its window minimised", WindowClass::Ambly,
       [] { Click(WindowClass::Ambly, "Option4"); },
       [&] { return selected(WindowClass::Ambly, "Option4"); }, true, WindowClass::Main,
       "Command8"},
      {"Investigations, its window behind Main", WindowClass::Invest, [] {}, [] { return true; },
       false, WindowClass::Main, "Command11"},
      {"IOL, its window minimised", WindowClass::Iol, [] {}, [] { return true; }, true,
       WindowClass::Main, "Command10"},
      // Coming back to Main must not empty the box that has its focus.
      {"Back, Main minimised", WindowClass::Main,
       [] {
         // After Option7 is selected, Axl can take the text. The focus recorded later is then the
         // box holding "23".
         Click(WindowClass::Main, "Option7");
         Type(WindowClass::Main, "Axl", "23");
       },
       [] { return Control<toolkit::TextBox>(WindowClass::Main, "Axl").Text() == "23"; }, true,
       WindowClass::Couns, "Command1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset at the end of each case can leave Main unloaded, so Main is reopened whenever
    // IsLoaded reports it missing.
    if (!IsLoaded(WindowClass::Main)) app::OpenWindow(WindowClass::Main);
    app::OpenWindow(c.window);
    // The window whose button is pressed is opened after the target window. In the Investigations
    // case, the Activate below is what puts Main in front of Invest.
    app::OpenWindow(c.pressedOn);
    toolkit::Window* window = &Loaded(c.window);
    // Activating the target window first makes leave() act in it, so the focus read next is that
    // window's own.
    Activate(c.window);
    c.leave();
    const QString focused = FocusedName(c.window);
    // Wholly right of the screen's left edge: the offscreen platform pulls a window that
    // starts left of it back in when it is restored.
    const QPoint moved(40, 30);
    // Moving the window to a known place lets the check after the click show that it was not
    // re-centred.
    window->move(moved);
    Settle();
    ASSERT_EQ(window->pos(), moved);
    // Only the cases marked as minimised are minimised. The others are simply left behind
    // pressedOn by the next Activate.
    if (c.minimised) window->setWindowState(Qt::WindowMinimized);
    Activate(c.pressedOn);

    Click(c.pressedOn, c.button);
    // Lets the restore, raise and activation requests from the click be processed before anything
    // is checked.
    Settle();
    // This is an ASSERT because the checks that follow would otherwise read a different window
    // object.
    ASSERT_EQ(&Loaded(c.window), window);
    EXPECT_FALSE(window->isMinimized());
    // Activation can arrive after the click's events are settled, so it is polled with qWaitFor
    // rather than read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    EXPECT_EQ(window->pos(), moved);
    EXPECT_EQ(FocusedName(c.window), focused);
    EXPECT_TRUE(c.kept());
    // Each case starts from the program's reset state. The next pass of the loop reopens Main if
    // the reset left it unloaded.
    toolkit::program::ResetForTests();
    Settle();
  }
}

// Aphakia's Back is given keyboard focus with a Tab reason and then gets Space. This must act like
// a click: Aphakia is unloaded and Main is loaded.
TEST_F(NavigationTest, SpaceOnTheFocusedBackWorksAsAClick) {
  Click(WindowClass::Main, "Command6");
  auto& back = Control<toolkit::CommandButton>(WindowClass::Aphakia, "Command1");
  back.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&back, Qt::Key_Space);
  EXPECT_FALSE(IsLoaded(WindowClass::Aphakia));
  EXPECT_TRUE(IsLoaded(WindowClass::Main));
}

// The close box and "Quit", step by step: after each step exactly these windows are loaded,
// and the program has ended or not. Once it has ended no handler runs any more.
struct Step {
  // For a Click the control names the button. CloseBox ignores control, and the table gives
  // nullptr there.
  enum class Act { Click, CloseBox } act;
  WindowClass window;
  const char* control;  // for a click
  // This is the complete set expected after the step. Any window class not listed must be
  // unloaded.
  std::vector<WindowClass> loadedAfter;
  bool endedAfter;
  // Checked only when set. Most steps leave it at false and omit it from the table.
  bool freshMainAfter = false;  // a Main loaded anew, with its design-time choices
};

struct EndingCase {
  const char* name;
  std::vector<Step> steps;
};

// gtest calls PrintTo to show a parameter in failure output, so it prints the case name instead of
// the struct's bytes.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

using Act = Step::Act;
// Example, first case: Couns and then Ambly open beside Main. Command9 then leaves no window
// loaded and HasEnded true. In the second case, Main's close box leaves Couns running, and Back on
// Couns loads a fresh Main.
const EndingCase kEndingCases[] = {
    {"QuitWithSeveralWindowsOpenEndsTheProgramAtOnce",
     {{Act::Click, WindowClass::Main, "Command5", {WindowClass::Main, WindowClass::Couns}, false},
      {Act::Click, WindowClass::Main, "Command8",
       {WindowClass::Main, WindowClass::Couns, WindowClass::Ambly}, false},
      {Act::Click, WindowClass::Main, "Command9", {}, true}}},
    {"MainsCloseBoxLeavesCounsRunningAndItsBackBringsAFreshMain",
     {{Act::Click, WindowClass::Main, "Command5", {WindowClass::Main, WindowClass::Couns}, false},
      {Act::CloseBox, WindowClass::Main, nullptr, {WindowClass::Couns}, false},
      {Act::Click, WindowClass::Couns, "Command1", {WindowClass::Main}, false, true}}},
    {"ClosingMainLastWithItsCloseBoxEndsTheProgram",
     {{Act::Click, WindowClass::Main, "Command8", {WindowClass::Main, WindowClass::Ambly}, false},
      {Act::CloseBox, WindowClass::Ambly, nullptr, {WindowClass::Main}, false},
      {Act::CloseBox, WindowClass::Main, nullptr, {}, true}}},
    {"ClosingAGuidanceWindowLastWithItsCloseBoxEndsTheProgram",
     {{Act::Click, WindowClass::Main, "Command7", {WindowClass::Main, WindowClass::Contact}, false},
      {Act::CloseBox, WindowClass::Main, nullptr, {WindowClass::Contact}, false},
      {Act::CloseBox, WindowClass::Contact, nullptr, {}, true}}},
};

// Inherits NavigationTest's SetUp, so each case starts with Main open. The parameter is one
// EndingCase.
class EndingTest : public NavigationTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, EachStepLeavesTheseWindowsLoaded) {
  ChangeMainState();  // so that a Main loaded anew shows as fresh
  int number = 0;
  // Steps are numbered from 1 in the trace, so a failure names the step after which it happened.
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(++number));
    if (step.act == Act::Click) {
      Click(step.window, step.control);
    } else {
      CloseBox(step.window);
    }
    Settle();
    // Every window class is checked, both those that must be loaded and those that must not. The
    // cast prints the enum value as a number.
    for (const WindowClass windowClass : app::kAllWindowClasses) {
      const bool expected = std::find(step.loadedAfter.begin(), step.loadedAfter.end(),
                                      windowClass) != step.loadedAfter.end();
      EXPECT_EQ(IsLoaded(windowClass), expected) << static_cast<int>(windowClass);
    }
    // Compares the total loaded count with the list's size, alongside the per-class checks.
    EXPECT_EQ(LoadedCount(), static_cast<int>(step.loadedAfter.size()));
    EXPECT_EQ(toolkit::program::HasEnded(), step.endedAfter);
    if (step.freshMainAfter) {
      EXPECT_TRUE(MainIsFresh());
    }
  }
  // A handler dispatched after the last step must run only if the program is still running. For
  // the cases ending in Quit or the last close box, ran must stay false.
  bool ran = false;
  toolkit::program::Dispatch([&] { ran = true; });
  EXPECT_EQ(ran, !GetParam().steps.back().endedAfter) << "a handler after the end";
}

// The case name becomes the test's name suffix, so each name is written as a single identifier.
INSTANTIATE_TEST_SUITE_P(CloseBoxAndQuit, EndingTest, ::testing::ValuesIn(kEndingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Tab stops once in each option group, on its selected (or last focused) option, as the
// desktop's option groups do; the arrow keys move within the group.
TEST_F(NavigationTest, TabWalksMainInItsOwnOrderWithNoMethodChosen) {
  // Thirteen stops and twelve Tabs. The final Option1 shows that Tab wraps from Command11 back to
  // the first stop.
  const QString expected[] = {"Option1",  "Option4",  "Command1", "Command2", "Option7",
                              "Command5", "Command6", "Command7", "Command8", "Command9",
                              "Command10", "Command11", "Option1"};
  // Main opens with focus on Option1, the first entry.
  EXPECT_EQ(FocusedName(WindowClass::Main), expected[0]);
  for (std::size_t i = 1; i < std::size(expected); ++i) {
    PressTab(WindowClass::Main);
    EXPECT_EQ(FocusedName(WindowClass::Main), expected[i]) << "after Tab number " << i;
  }
  // Shift+Tab walks the list backwards from index 12. The first press, from Option1 to Command11,
  // checks the wrap in reverse, and the walk ends at index 0.
  for (std::size_t i = std::size(expected) - 1; i > 0; --i) {
    PressTab(WindowClass::Main, /*backwards=*/true);
    EXPECT_EQ(FocusedName(WindowClass::Main), expected[i - 1]) << "after Shift+Tab to " << i - 1;
  }
}

// Main's image is saved before Command10 is clicked, because that click unloads Main in favour of
// Iol.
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

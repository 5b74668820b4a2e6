// Return and the keypad's Enter press the focused command button on every window, as Space
// does; pressed anywhere else they press nothing, and neither does Esc: no window has a
// default or a cancel button.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "tests/support/window_test.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

struct EnterKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
constexpr EnterKey kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
constexpr EnterKey kKeypadEnter{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier};

class EnterKeyTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
  }

  // Moves the focus with Tab, as the keyboard user would, until the control has it.
  static void TabTo(WindowClass windowClass, const char* control) {
    Activate(windowClass);
    for (int step = 0; step < 60 && FocusedName(windowClass) != QLatin1String(control); ++step) {
      PressTab(windowClass);
    }
    ASSERT_EQ(FocusedName(windowClass), QLatin1String(control));
  }

  static void Press(WindowClass windowClass, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Loaded(windowClass).focusWidget(), key, modifiers);
  }

  static QString Caption(const char* label) {
    return Control<toolkit::Label>(WindowClass::Main, label).Caption();
  }
};

TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonsOfMain) {
  for (const EnterKey& enter : {kReturn, kKeypadEnter}) {
    SCOPED_TRACE(enter.name);
    Click(WindowClass::Main, "Command2");  // "Reset"
    TabTo(WindowClass::Main, "Command1");  // "Enter" of the advisor
    Press(WindowClass::Main, enter.key, enter.modifiers);
    EXPECT_EQ(Caption("Label1"), " Cataract Extraction+ PCC+Vitrectomy");

    Click(WindowClass::Main, "Option7");
    // Tab empties Axl, K1 and K2 on its way to "Calculate IOL POWER": 118.5 + 3 - 0 - 0.
    TabTo(WindowClass::Main, "Command3");
    Press(WindowClass::Main, enter.key, enter.modifiers);
    EXPECT_EQ(Caption("Label4"), "121.5");

    TabTo(WindowClass::Main, "Command5");  // "Counselling"
    Press(WindowClass::Main, enter.key, enter.modifiers);
    EXPECT_TRUE(IsLoaded(WindowClass::Couns));
    Loaded(WindowClass::Couns).close();
    Settle();
  }
}

TEST_F(EnterKeyTest, EnterOnTheFocusedBackOfEveryGuidanceWindowReturnsToMain) {
  struct Case {
    WindowClass windowClass;
    const char* button;  // on Main
    const char* back;
  };
  const Case cases[] = {{WindowClass::Couns, "Command5", "Command1"},
                        {WindowClass::Invest, "Command11", "Back"},
                        {WindowClass::Aphakia, "Command6", "Command1"},
                        {WindowClass::Contact, "Command7", "Command1"},
                        {WindowClass::Iol, "Command10", "Command1"},
                        {WindowClass::Ambly, "Command8", "Command1"}};
  for (const EnterKey& enter : {kReturn, kKeypadEnter}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(enter.name) + " on the Back of " + c.back + " opened by " + c.button);
      Click(WindowClass::Main, c.button);
      ASSERT_TRUE(IsLoaded(c.windowClass));
      TabTo(c.windowClass, c.back);
      Press(c.windowClass, enter.key, enter.modifiers);
      Settle();
      EXPECT_FALSE(IsLoaded(c.windowClass));
      EXPECT_TRUE(IsLoaded(WindowClass::Main));
    }
  }
}

// Only a plain press counts: Enter with a modifier presses nothing, and neither does a key held
// down, whose repeats would otherwise press the next window's focused button.
TEST_F(EnterKeyTest, EnterWithAModifierOrAutoRepeatedPressesNothing) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
  };
  const Case cases[] = {{"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false},
                        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
                        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, false},
                        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
                        {"Return held down", Qt::Key_Return, Qt::NoModifier, true},
                        {"keypad Enter held down", Qt::Key_Enter, Qt::KeypadModifier, true}};
  TabTo(WindowClass::Main, "Command5");  // "Counselling"
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* focused = Loaded(WindowClass::Main).focusWidget();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
    QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString(), c.autoRepeat);
    QApplication::sendEvent(focused, &press);
    QApplication::sendEvent(focused, &release);
    Settle();
    EXPECT_FALSE(IsLoaded(WindowClass::Couns));
  }
}

TEST_F(EnterKeyTest, ReturnHeldOnBackDoesNotPressMainsFocusedButton) {
  TabTo(WindowClass::Main, "Command5");
  Press(WindowClass::Main, Qt::Key_Return, Qt::NoModifier);
  ASSERT_TRUE(IsLoaded(WindowClass::Couns));
  TabTo(WindowClass::Couns, "Command1");
  Press(WindowClass::Couns, Qt::Key_Return, Qt::NoModifier);
  Settle();
  ASSERT_FALSE(IsLoaded(WindowClass::Couns));
  // Main is in front again with "Counselling" focused; the key's repeats reach it.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &Loaded(WindowClass::Main); }));
  ASSERT_EQ(QApplication::focusWidget(), &Control<QWidget>(WindowClass::Main, "Command5"));
  for (int repeat = 0; repeat < 3; ++repeat) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
  Settle();
  EXPECT_EQ(FocusedName(WindowClass::Main), QLatin1String("Command5"));
  EXPECT_FALSE(IsLoaded(WindowClass::Couns));
}

// A text box, an option button or a read-only text with the focus: Return, keypad Enter and
// Esc change nothing and open or close nothing.
TEST_F(EnterKeyTest, EnterAndEscElsewhereInAWindowPressNothing) {
  struct Case {
    WindowClass windowClass;
    const char* focused;
  };
  Click(WindowClass::Main, "Option7");
  Click(WindowClass::Main, "Command5");
  Click(WindowClass::Main, "Command8");
  const Case cases[] = {{WindowClass::Main, "Option1"}, {WindowClass::Main, "Option7"},
                        {WindowClass::Main, "Axl"},     {WindowClass::Main, "A"},
                        {WindowClass::Couns, "Text2"},  {WindowClass::Ambly, "Option1"}};
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                            {Qt::Key_Enter, Qt::KeypadModifier},
                                                            {Qt::Key_Escape, Qt::NoModifier}};
  for (const Case& c : cases) {
    TabTo(c.windowClass, c.focused);
    for (const auto& [key, modifiers] : keys) {
      SCOPED_TRACE(std::string(c.focused) + " key " + std::to_string(key));
      Press(c.windowClass, key, modifiers);
      Settle();
      EXPECT_EQ(LoadedCount(), 3);
      EXPECT_TRUE(IsLoaded(WindowClass::Couns));
      EXPECT_TRUE(IsLoaded(WindowClass::Ambly));
      EXPECT_EQ(Caption("Label1"), "");  // the advisor's "Enter" was not pressed
      EXPECT_EQ(Caption("Label4"), "");  // nor "Calculate IOL POWER"
      EXPECT_EQ(FocusedName(c.windowClass), QLatin1String(c.focused));
    }
  }
}

}  // namespace

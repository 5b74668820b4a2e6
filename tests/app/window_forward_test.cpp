// A window that is open but covered or minimised comes to the front, restored and active, when
// its button (or "Back", for Main) calls for it, as the window manager sees it. The desktop's
// own moves (covering, minimising) are made as a taskbar makes them, not through the program.
#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/desktop_test.h"

namespace {

using app::WindowClass;
using testsupport::DesktopTest;

class WindowForwardTest : public DesktopTest {
 protected:
  static std::string Describe(xcb_window_t window) {
    std::ostringstream out;
    out << std::hex << "window 0x" << window << (Desktop().IsMinimised(window) ? " minimised" : "")
        << "; active 0x" << Desktop().ActiveWindow() << "; stacking, lowest first:";
    for (const xcb_window_t stacked : Desktop().Stacking()) out << " 0x" << stacked;
    return out.str();
  }

  static bool InFront(xcb_window_t window) {
    const std::vector<xcb_window_t> stacking = Desktop().Stacking();
    return !Desktop().IsMinimised(window) && !stacking.empty() && stacking.back() == window &&
           Desktop().ActiveWindow() == window;
  }

  static void ExpectInFront(const toolkit::Window& window, const char* when) {
    const xcb_window_t id = XId(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return InFront(id); }, kWaitMs))
        << window.objectName().toStdString() << " " << when << ": " << Describe(id);
  }

  // Sends the request again until the window manager has carried it out, as a user clicks the
  // taskbar again when a click was lost: now and then openbox passes over a request that comes
  // just after the window it concerns changed hands.
  static bool AskUntil(const std::function<void()>& request, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    do {
      request();
      if (QTest::qWaitFor(done, kRetryMs)) return true;
    } while (timer.elapsed() < kWaitMs);
    return false;
  }

  // The user picks the window on the taskbar: the window manager raises and activates it.
  static void DesktopActivates(const toolkit::Window& window) {
    const xcb_window_t id = XId(window);
    ASSERT_TRUE(AskUntil([&] { Desktop().Activate(id); },
                         [&] { return InFront(id) && QApplication::activeWindow() == &window; }))
        << window.objectName().toStdString() << " activated by the desktop: " << Describe(id);
  }

  static void DesktopMinimises(const toolkit::Window& window) {
    const xcb_window_t id = XId(window);
    ASSERT_TRUE(AskUntil([&] { Desktop().Minimise(id); },
                         [&] { return Desktop().IsMinimised(id) && window.isMinimized(); }))
        << window.objectName().toStdString() << " minimised by the desktop: " << Describe(id);
  }

  static constexpr int kRetryMs = 1000;

  void SetUp() override {
    DesktopTest::SetUp();
    app::OpenWindow(WindowClass::Main);
    ASSERT_NO_FATAL_FAILURE(ExpectInFront(Loaded(WindowClass::Main), "at start"));
  }
};

TEST_F(WindowForwardTest, ACoveredWindowComesForwardWhereTheUserLeftIt) {
  Click(WindowClass::Main, "Command11");  // "Investigations"
  toolkit::Window* invest = &Loaded(WindowClass::Invest);
  ASSERT_NO_FATAL_FAILURE(ExpectInFront(*invest, "when it opens"));
  const std::optional<QRect> opened = Desktop().FrameOf(XId(*invest));
  ASSERT_TRUE(opened);
  const QPoint moved = opened->topLeft() + QPoint(120, -60);
  ASSERT_TRUE(AskUntil([&] { Desktop().Move(XId(*invest), moved); }, [&] {
    return Desktop().FrameOf(XId(*invest)).value_or(QRect()).topLeft() == moved;
  }));

  ASSERT_NO_FATAL_FAILURE(DesktopActivates(Loaded(WindowClass::Main)));
  Click(WindowClass::Main, "Command11");
  EXPECT_EQ(&Loaded(WindowClass::Invest), invest);
  ExpectInFront(*invest, "pressed again while covered by Main");
  EXPECT_EQ(Desktop().FrameOf(XId(*invest)).value_or(QRect()).topLeft(), moved);
}

TEST_F(WindowForwardTest, AMinimisedWindowIsRestoredWithItsState) {
  Click(WindowClass::Main, "Command8");  // "Anti Amblyopia Rx"
  toolkit::Window* ambly = &Loaded(WindowClass::Ambly);
  Click(WindowClass::Ambly, "Option4");
  ASSERT_NO_FATAL_FAILURE(DesktopMinimises(*ambly));
  ASSERT_NO_FATAL_FAILURE(DesktopActivates(Loaded(WindowClass::Main)));

  Click(WindowClass::Main, "Command8");
  EXPECT_EQ(&Loaded(WindowClass::Ambly), ambly);
  ExpectInFront(*ambly, "pressed again while minimised");
  EXPECT_TRUE(Control<toolkit::OptionButton>(WindowClass::Ambly, "Option4").Value());
}

TEST_F(WindowForwardTest, BackWithMainMinimisedBringsMainBack) {
  toolkit::Window* main = &Loaded(WindowClass::Main);
  Click(WindowClass::Main, "Command5");  // "Counselling"
  ASSERT_NO_FATAL_FAILURE(DesktopMinimises(*main));
  ASSERT_NO_FATAL_FAILURE(DesktopActivates(Loaded(WindowClass::Couns)));

  Click(WindowClass::Couns, "Command1");  // "Back"
  Settle();
  EXPECT_FALSE(IsLoaded(WindowClass::Couns));
  EXPECT_EQ(&Loaded(WindowClass::Main), main);
  ExpectInFront(*main, "after Back on Couns");
}

}  // namespace

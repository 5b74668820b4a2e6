// Where each window opens on a real X display with a window manager, frame and title bar
// included. The frame is read from the X server, not from the program's figures; run it
// through tests/support/with_window_manager.
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "tests/app/desktop_test.h"

namespace {

using app::WindowClass;
using testsupport::DesktopTest;

constexpr int kTolerance = 2;  // pixels, in each direction
constexpr int kStillMs = 300;  // a window that is in place must stay there

std::string Describe(const std::optional<QRect>& frame) {
  if (!frame) return "no frame";
  return QStringLiteral("frame %1x%2 at %3,%4")
      .arg(frame->width())
      .arg(frame->height())
      .arg(frame->x())
      .arg(frame->y())
      .toStdString();
}

QPoint CentredPlace(const QRect& frame) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  return {area.x() + (area.width() - frame.width()) / 2,
          area.y() + (area.height() - frame.height()) / 2};
}

bool Near(const QPoint& a, const QPoint& b) {
  return std::abs(a.x() - b.x()) <= kTolerance && std::abs(a.y() - b.y()) <= kTolerance;
}

class WindowPlacementTest : public DesktopTest {
 protected:
  // Waits until the window's frame is known and stands where it should, then a little longer
  // to see that it stays; a failure names where it stood.
  static void ExpectFrameAt(const toolkit::Window& window,
                            const std::function<QPoint(const QRect&)>& place, const char* when) {
    std::optional<QRect> frame;
    const auto inPlace = [&] {
      frame = Desktop().FrameOf(XId(window));
      return frame && Near(frame->topLeft(), place(*frame));
    };
    if (QTest::qWaitFor(inPlace, kWaitMs)) {
      QTest::qWait(kStillMs);
      inPlace();
    }
    ASSERT_TRUE(frame) << window.objectName().toStdString() << " " << when << ": never framed";
    const QPoint expected = place(*frame);
    EXPECT_TRUE(Near(frame->topLeft(), expected))
        << window.objectName().toStdString() << " " << when << ": " << Describe(frame)
        << ", should be at " << expected.x() << "," << expected.y() << " within " << kTolerance
        << " px (client area " << window.width() << "x" << window.height() << ")";
  }

  static void ExpectCentred(const toolkit::Window& window, const char* when) {
    ExpectFrameAt(window, CentredPlace, when);
  }
};

class EveryWindowPlacementTest : public WindowPlacementTest,
                                 public ::testing::WithParamInterface<WindowClass> {};

// Each window opens centred, frame and title bar included; a place the user gives it stands
// while it is loaded, and the next load centres it again.
TEST_P(EveryWindowPlacementTest, OpensCentredWithItsFrameAndKeepsWhereTheUserPutsIt) {
  const WindowClass windowClass = GetParam();
  // Main opens alone at start; the guidance windows open from Main's buttons.
  if (windowClass != WindowClass::Main) app::OpenWindow(WindowClass::Main);
  app::OpenWindow(windowClass);
  toolkit::Window* window = &Loaded(windowClass);
  ASSERT_NO_FATAL_FAILURE(ExpectCentred(*window, "on its first load"));

  const std::optional<QRect> centred = Desktop().FrameOf(XId(*window));
  ASSERT_TRUE(centred);
  const QPoint moved = centred->topLeft() + QPoint(-170, 90);
  Desktop().Move(XId(*window), moved);  // dragged by its title bar
  ASSERT_NO_FATAL_FAILURE(ExpectFrameAt(*window, [&](const QRect&) { return moved; }, "moved"));

  app::OpenWindow(windowClass);  // its button pressed again while it is open
  EXPECT_EQ(&Loaded(windowClass), window);
  ASSERT_NO_FATAL_FAILURE(
      ExpectFrameAt(*window, [&](const QRect&) { return moved; }, "opened again while loaded"));

  // Unloaded while another window keeps the program running, then loaded afresh.
  app::OpenWindow(windowClass == WindowClass::Main ? WindowClass::Couns : WindowClass::Main);
  app::UnloadWindow(windowClass);
  Settle();
  app::OpenWindow(windowClass);
  ExpectCentred(Loaded(windowClass), "loaded again after it was unloaded");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EveryWindowPlacementTest,
                         ::testing::ValuesIn(app::kAllWindowClasses),
                         [](const ::testing::TestParamInfo<WindowClass>& info) {
                           return std::string(app::SpecOf(info.param).window.name);
                         });

// Once one window has been framed, every later one is mapped at its final, centred place: no
// frame moves after it appears, not even Main loaded afresh.
TEST_F(WindowPlacementTest, LaterWindowsAppearWhereTheyStay) {
  app::OpenWindow(WindowClass::Main);
  ASSERT_NO_FATAL_FAILURE(ExpectCentred(Loaded(WindowClass::Main), "at start"));
  Desktop().WatchFrames();

  struct Case {
    WindowClass window;  // whose button is pressed
    const char* control;
    WindowClass opens;
  };
  const Case cases[] = {{WindowClass::Main, "Command5", WindowClass::Couns},
                        {WindowClass::Main, "Command11", WindowClass::Invest},
                        {WindowClass::Main, "Command6", WindowClass::Aphakia},
                        {WindowClass::Main, "Command7", WindowClass::Contact},
                        {WindowClass::Main, "Command8", WindowClass::Ambly},
                        {WindowClass::Main, "Command10", WindowClass::Iol},  // unloads Main
                        {WindowClass::Iol, "Command1", WindowClass::Main}};  // a fresh Main
  for (const Case& c : cases) {
    Click(c.window, c.control);
    ASSERT_NO_FATAL_FAILURE(ExpectCentred(Loaded(c.opens), c.control));
  }
  std::string moves;
  for (const std::string& move : Desktop().FrameMovesWhileMapped()) moves += "\n  " + move;
  EXPECT_TRUE(moves.empty()) << "frames moved after they were mapped:" << moves;
}

}  // namespace

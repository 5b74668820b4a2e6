// Where each window opens on a real X display with a window manager, frame and title bar
// included. The frame is measured from the X server (xwininfo), not from the program's figures;
// run it through tests/support/with_window_manager.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/window_test.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

constexpr int kTolerance = 2;     // pixels, in each direction
constexpr int kWaitMs = 5000;     // for the window manager to frame or move a window
constexpr int kStillMs = 300;     // a window that is in place must stay there

QString WindowInfo(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("xwininfo"), arguments);
  if (!process.waitForFinished(kWaitMs)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Field(const QString& text, const QString& pattern) {
  const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
  return match.hasMatch() ? match.captured(1) : QString();
}

// The frame that the window manager put around a window: its ancestor just below the root,
// border included. None while the window is not framed yet.
std::optional<QRect> FrameOf(const toolkit::Window& window) {
  QString id = QStringLiteral("0x") + QString::number(window.winId(), 16);
  for (int depth = 0; depth < 8; ++depth) {
    const QString tree = WindowInfo({QStringLiteral("-tree"), QStringLiteral("-id"), id});
    const QString root = Field(tree, QStringLiteral(R"(Root window id: (0x[0-9a-f]+))"));
    const QString parent = Field(tree, QStringLiteral(R"(Parent window id: (0x[0-9a-f]+))"));
    if (root.isEmpty() || parent.isEmpty()) return std::nullopt;
    if (parent == root) {
      if (depth == 0) return std::nullopt;  // still the root's own child: not framed yet
      const QString info = WindowInfo({QStringLiteral("-id"), id});
      const int border = Field(info, QStringLiteral(R"(Border width: (\d+))")).toInt();
      return QRect(Field(info, QStringLiteral(R"(Absolute upper-left X: +(-?\d+))")).toInt(),
                   Field(info, QStringLiteral(R"(Absolute upper-left Y: +(-?\d+))")).toInt(),
                   Field(info, QStringLiteral(R"(Width: (\d+))")).toInt() + 2 * border,
                   Field(info, QStringLiteral(R"(Height: (\d+))")).toInt() + 2 * border);
    }
    id = parent;
  }
  return std::nullopt;
}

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

class WindowPlacementTest : public WindowTest, public ::testing::WithParamInterface<WindowClass> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run under tests/support/with_window_manager";
  }

  // Waits until the window's frame is known and stands where it should, then a little longer
  // to see that it stays; a failure names where it stood.
  static void ExpectFrameAt(const toolkit::Window& window,
                            const std::function<QPoint(const QRect&)>& place, const char* when) {
    std::optional<QRect> frame;
    const auto inPlace = [&] {
      frame = FrameOf(window);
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

// Each window opens centred, frame and title bar included; a place the user gives it stands
// while it is loaded, and the next load centres it again.
TEST_P(WindowPlacementTest, OpensCentredWithItsFrameAndKeepsWhereTheUserPutsIt) {
  const WindowClass windowClass = GetParam();
  // Main opens alone at start; the guidance windows open from Main's buttons.
  if (windowClass != WindowClass::Main) app::OpenWindow(WindowClass::Main);
  app::OpenWindow(windowClass);
  toolkit::Window* window = &Loaded(windowClass);
  ASSERT_NO_FATAL_FAILURE(ExpectCentred(*window, "on its first load"));

  const std::optional<QRect> centred = FrameOf(*window);
  ASSERT_TRUE(centred);
  const QPoint moved = centred->topLeft() + QPoint(-170, 90);
  window->move(moved);  // a top-level window's position is that of its frame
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

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowPlacementTest,
                         ::testing::ValuesIn(app::kAllWindowClasses),
                         [](const ::testing::TestParamInfo<WindowClass>& info) {
                           return std::string(app::SpecOf(info.param).window.name);
                         });

}  // namespace

// A fixture for tests that run on a real X display with a window manager
// (tests/support/with_window_manager): the window set, fresh, and the test's own X connection.
#pragma once

#include <QGuiApplication>
#include <QWidget>

#include "tests/app/x_desktop.h"
#include "tests/support/window_test.h"

namespace testsupport {

class DesktopTest : public WindowTest {
 protected:
  static constexpr int kWaitMs = 5000;  // for the window manager to act on a request

  static void SetUpTestSuite() {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run under tests/support/with_window_manager";
  }

  static XDesktop& Desktop() {
    static XDesktop desktop;
    return desktop;
  }

  // The window's own X window, which the window manager frames and lists.
  static xcb_window_t XId(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
  }
};

}  // namespace testsupport

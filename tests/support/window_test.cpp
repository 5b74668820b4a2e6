/*
 * Resets the program's windows between tests and drives them through real Qt input events. SetUp
 * and TearDown both reset program state and then drain deferred deletions, and SetUp registers the
 * window contents after that. Lookups go through app::DefaultInstance and throw std::logic_error
 * when a window is not loaded. Click, Type and PressTab first make the window active and then send
 * mouse and key events through QTest, so handlers run as they would for a user. SaveScreenshot
 * checks a grab against the window's size and label colours before writing it as a file.
 */
#include "tests/support/window_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>

#include "app/window_contents.h"
#include "toolkit/colour.h"
#include "toolkit/program.h"

namespace testsupport {

// Widgets that the reset deletes later are destroyed by Settle before the new window contents are
// registered.
void WindowTest::SetUp() {
  toolkit::program::ResetForTests();
  Settle();
  app::RegisterWindowContents();
}

void WindowTest::TearDown() {
  toolkit::program::ResetForTests();
  Settle();
}

void WindowTest::Settle() {
  // DeferredDelete events are sent explicitly, both before and after processEvents, so deletions
  // queued while pending events are handled are carried out too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

toolkit::Window& WindowTest::Loaded(app::WindowClass windowClass) {
  toolkit::Window* window = app::DefaultInstance::Of(windowClass).Window();
  // Throws instead of recording a gtest failure, so callers never get a null window; gtest reports
  // the uncaught exception as the test's failure.
  if (window == nullptr) throw std::logic_error("window not loaded");
  return *window;
}

bool WindowTest::IsLoaded(app::WindowClass windowClass) {
  return app::DefaultInstance::Of(windowClass).IsLoaded();
}

int WindowTest::LoadedCount() { return toolkit::program::LoadedWindowCount(); }

void WindowTest::Activate(app::WindowClass windowClass) {
  toolkit::Window& window = Loaded(windowClass);
  // An already active window returns at once; otherwise the helper waits for activation and throws
  // if it never comes.
  if (QApplication::activeWindow() == &window) return;
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) throw std::logic_error("window would not activate");
}

void WindowTest::Click(app::WindowClass windowClass, std::string_view name) {
  // A person's click first brings its window to the front and makes it active.
  Activate(windowClass);
  auto& control = Control<QWidget>(windowClass, name);
  // A hidden control throws, so a test cannot click what a user could not see.
  if (!control.isVisible()) throw std::logic_error("clicking a control that cannot be seen");
  // An option button takes clicks on its circle and caption, not on the space beyond.
  const bool isOption = qobject_cast<QRadioButton*>(&control) != nullptr;
  // An option button is hit 6 pixels from its left edge at half its height, e.g. (6, 8) for a
  // height of 17; any other control is hit at its centre.
  const QPoint point = isOption ? QPoint(6, control.height() / 2) : control.rect().center();
  QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, point);
}

void WindowTest::Type(app::WindowClass windowClass, std::string_view name, const QString& text) {
  Click(windowClass, name);
  // The click may run a handler that unloads the window; the IsLoaded check then skips the typing.
  if (IsLoaded(windowClass)) QTest::keyClicks(&Control<QWidget>(windowClass, name), text);
}

void WindowTest::PressTab(app::WindowClass windowClass, bool backwards) {
  Activate(windowClass);
  toolkit::Window& window = Loaded(windowClass);
  // The key goes to the focused widget, or to the window when nothing has focus, so Qt moves focus
  // along the tab chain from there.
  QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

QString WindowTest::FocusedName(app::WindowClass windowClass) {
  QWidget* focus = Loaded(windowClass).focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

void WindowTest::SaveScreenshot(app::WindowClass windowClass, const QString& fileName) {
  toolkit::Window& window = Loaded(windowClass);
  const QPixmap picture = window.grab();
  ASSERT_FALSE(picture.isNull()) << fileName.toStdString();
  // The device-independent size is compared, so a pixel ratio other than 1 does not fail the
  // check.
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), window.size()) << fileName.toStdString();
  const QImage image = picture.toImage();
  const qreal ratio = picture.devicePixelRatio();
  int labelsSeen = 0;
  for (const toolkit::Label* label : window.findChildren<toolkit::Label*>()) {
    // Sampled labels must be visible, captionless and have a program back colour, and childAt must
    // show them on top at their centre.
    if (!label->isVisibleTo(&window) || !label->Caption().isEmpty() ||
        label->BackColor() == toolkit::kDefaultColour) {
      continue;
    }
    const QPoint centre = label->mapTo(&window, label->rect().center());
    if (window.childAt(centre) != label) continue;
    // Logical points are scaled by the pixel ratio to find the image pixel, e.g. centre (10, 5) at
    // ratio 2 reads pixel (20, 10).
    EXPECT_EQ(image.pixelColor((QPointF(centre) * ratio).toPoint()).name(QColor::HexArgb),
              toolkit::ResolveColour(label->BackColor(), QApplication::palette())
                  .name(QColor::HexArgb))
        << fileName.toStdString() << ": " << label->objectName().toStdString();
    ++labelsSeen;
  }
  // Every window has its side bands, captionless labels that nothing covers.
  EXPECT_GE(labelsSeen, 2) << fileName.toStdString();

  const QString dir = QStringLiteral(MARVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(dir));
  EXPECT_TRUE(image.save(dir + QLatin1Char('/') + fileName)) << fileName.toStdString();
}

}  // namespace testsupport

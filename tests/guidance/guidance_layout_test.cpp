// The guidance windows' layout as properties a mistyped number would break: every control
// inside its container, none overlapping another, and colours drawn as held.
#include <QApplication>
#include <QList>
#include <QRect>
#include <string>

#include "tests/support/window_test.h"
#include "toolkit/colour.h"
#include "toolkit/font.h"
#include "toolkit/twips.h"

namespace {

using app::WindowClass;
using toolkit::Colour;

constexpr Colour kUnset = toolkit::kDefaultColour;

const WindowClass kGuidanceWindows[] = {WindowClass::Couns,   WindowClass::Invest,
                                        WindowClass::Aphakia, WindowClass::Contact,
                                        WindowClass::Iol,     WindowClass::Ambly};

class GuidanceLayoutTest : public testsupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (WindowClass windowClass : kGuidanceWindows) app::OpenWindow(windowClass);
  }

  static std::string Describe(const QWidget& widget) {
    const QRect g = widget.geometry();
    return widget.objectName().toStdString() + " at " + std::to_string(g.x()) + "," +
           std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
           std::to_string(g.height());
  }
};

// Checked over what the windows hold. The bands and "Back" lie in the window itself, not in a
// frame.
TEST_F(GuidanceLayoutTest, ControlsLieInsideTheirContainersAndDoNotOverlap) {
  for (WindowClass windowClass : kGuidanceWindows) {
    const toolkit::Window& window = Loaded(windowClass);
    SCOPED_TRACE(window.objectName().toStdString());
    const QList<toolkit::Frame*> frames = window.findChildren<toolkit::Frame*>();
    ASSERT_FALSE(frames.isEmpty());
    for (const toolkit::Frame* frame : frames) {
      const QWidget& container = *frame->parentWidget();
      EXPECT_TRUE(container.rect().contains(frame->geometry()))
          << Describe(*frame) << " leaves " << Describe(container);
      QList<const QWidget*> controls;
      for (const QObject* child : frame->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control == nullptr || dynamic_cast<const toolkit::ControlInfo*>(control) == nullptr) {
          continue;
        }
        EXPECT_TRUE(frame->rect().contains(control->geometry()))
            << Describe(*control) << " leaves " << Describe(*frame);
        for (const QWidget* other : controls) {
          EXPECT_FALSE(control->geometry().intersects(other->geometry()))
              << Describe(*control) << " overlaps " << Describe(*other);
        }
        controls.push_back(control);
      }
    }
  }
}

// What a control fills its background with, and writes its text in, is the colour it holds.
TEST_F(GuidanceLayoutTest, ColoursAreDrawnAsTheControlsHoldThem) {
  const QPalette desktop = QApplication::palette();
  for (WindowClass windowClass : kGuidanceWindows) {
  for (const QWidget* child : Loaded(windowClass).findChildren<QWidget*>()) {
    const auto* held = dynamic_cast<const toolkit::ControlInfo*>(child);
    if (held == nullptr) continue;
    const QWidget& control = *child;
    const toolkit::ControlInfo& info = *held;
    SCOPED_TRACE(control.objectName().toStdString() + " of " +
                 Loaded(windowClass).objectName().toStdString());
    // A text box paints its text area, the viewport, in Base and its text in Text.
    const auto* box = dynamic_cast<const toolkit::MultiLineTextBox*>(&control);
    const QWidget& painted = box != nullptr ? *box->viewport() : control;
    const QPalette::ColorRole textRole = box != nullptr ? QPalette::Text : control.foregroundRole();
    if (info.BackColor() != kUnset) {
      EXPECT_TRUE(painted.autoFillBackground());
      EXPECT_EQ(painted.palette().color(painted.backgroundRole()).name().toStdString(),
                toolkit::ResolveColour(info.BackColor(), desktop).name().toStdString());
    }
    if (info.ForeColor() != kUnset) {
      EXPECT_EQ(control.palette().color(textRole).name().toStdString(),
                toolkit::ResolveColour(info.ForeColor(), desktop).name().toStdString());
    }
  }
  }
}

}  // namespace

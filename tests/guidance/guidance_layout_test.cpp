// The guidance windows' controls where the surgeon sees them: place, size, font, colours and
// tab order of each, every control inside its container, and colours drawn as held.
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

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kDarkBlue = 0x00C00000;
constexpr Colour kNavy = 0x00800000;
constexpr Colour kMenu = 0x80000004;
constexpr Colour kSystemWindow = 0x80000005;
constexpr Colour kHighlight = 0x8000000D;
constexpr Colour kUnset = toolkit::kDefaultColour;

struct ExpectedControl {
  WindowClass windowClass;
  const char* name;
  const char* container;
  int left, top, width, height;
  double points;
  bool bold;
  Colour back;  // as held; kUnset: the kind's default
  Colour fore;
  int tabIndex;
};

// A text box's back colour left unset is the system window colour.
const ExpectedControl kExpectedLayout[] = {
    {WindowClass::Couns, "Frame2", "Couns", 720, 840, 12255, 3495, 14.25, true, kWhite, kUnset, 0},
    {WindowClass::Couns, "Text2", "Frame2", 240, 720, 11775, 2295, 12, true, kMenu, kDarkBlue, 1},
    {WindowClass::Invest, "Frame1", "Invest", 960, 960, 9735, 5175, 15.75, true, kMenu, kUnset, 0},
    {WindowClass::Invest, "Text1", "Frame1", 600, 600, 7695, 3615, 12, true, kWhite, kBlue, 1},
    {WindowClass::Aphakia, "Frame1", "Aphakia", 840, 600, 9615, 6735, 15.75, true, kWhite, kUnset,
     0},
    {WindowClass::Aphakia, "Text1", "Frame1", 50, 720, 9330, 5775, 12, true, kSystemWindow, kBlue,
     1},
    {WindowClass::Contact, "Frame1", "Contact", 840, 960, 10095, 4815, 15.75, true, kWhite, kUnset,
     0},
    {WindowClass::Contact, "Text1", "Frame1", 360, 720, 9135, 3495, 12, true, kWhite, kBlue, 1},
    {WindowClass::Iol, "Frame1", "Iol", 600, 600, 9495, 5055, 14.25, true, kSystemWindow, kUnset, 0},
    {WindowClass::Iol, "Text1", "Frame1", 120, 480, 9000, 4455, 12, true, kWhite, kBlue, 1},
    {WindowClass::Ambly, "Frame1", "Ambly", 1080, 600, 9135, 4935, 15.75, true, kSystemWindow,
     kHighlight, 0},
    {WindowClass::Ambly, "Frame2", "Frame1", 120, 840, 3135, 3375, 12, true, kSystemWindow, kUnset,
     1},
    {WindowClass::Ambly, "Option1", "Frame2", 120, 600, 2400, 255, 9.75, true, kWhite, kUnset, 2},
    {WindowClass::Ambly, "Option2", "Frame2", 120, 960, 2400, 255, 9.75, true, kWhite, kUnset, 3},
    {WindowClass::Ambly, "Option3", "Frame2", 120, 1320, 2400, 255, 9.75, true, kWhite, kUnset, 4},
    {WindowClass::Ambly, "Option4", "Frame2", 120, 1680, 2400, 255, 9.75, true, kWhite, kUnset, 5},
    {WindowClass::Ambly, "Option5", "Frame2", 120, 2040, 2400, 255, 9.75, true, kWhite, kUnset, 6},
    {WindowClass::Ambly, "Option6", "Frame2", 120, 2400, 2400, 255, 9.75, true, kWhite, kUnset, 7},
    {WindowClass::Ambly, "Option7", "Frame2", 120, 2760, 2400, 255, 9.75, true, kWhite, kUnset, 8},
    {WindowClass::Ambly, "Label1", "Frame1", 4320, 1320, 4275, 495, 12, true, kWhite, kDarkBlue, 9},
    {WindowClass::Ambly, "Label2", "Frame1", 4320, 2160, 4275, 495, 12, true, kSystemWindow,
     kDarkBlue, 10},
    {WindowClass::Ambly, "Label3", "Frame1", 4320, 3240, 4695, 615, 9.75, false, kSystemWindow,
     kNavy, 11},
};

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

TEST_F(GuidanceLayoutTest, EachControlHasItsPlaceFontColoursAndTabIndex) {
  for (const ExpectedControl& expected : kExpectedLayout) {
    const std::string label =
        Loaded(expected.windowClass).objectName().toStdString() + "." + expected.name;
    SCOPED_TRACE(label);
    const auto& control = Control<QWidget>(expected.windowClass, expected.name);
    ASSERT_NE(control.parentWidget(), nullptr);
    EXPECT_EQ(control.parentWidget()->objectName().toStdString(), expected.container);
    EXPECT_EQ(control.geometry(),
              toolkit::TwipsToPixels(expected.left, expected.top, expected.width, expected.height));
    EXPECT_TRUE(control.isVisible());
    EXPECT_EQ(control.font().family().toStdString(), std::string(toolkit::kArialUnicode));
    EXPECT_DOUBLE_EQ(control.font().pointSizeF(), expected.points);
    EXPECT_EQ(control.font().bold(), expected.bold);
    const auto& info = dynamic_cast<const toolkit::ControlInfo&>(control);
    EXPECT_EQ(info.BackColor(), expected.back);
    EXPECT_EQ(info.ForeColor(), expected.fore);
    EXPECT_EQ(info.TabIndex(), expected.tabIndex);
  }
}

// Checked over what the windows hold, not over the table above, so that a control the table
// does not know is checked too. The bands and "Back" lie in the window itself, not in a frame.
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
  for (const ExpectedControl& expected : kExpectedLayout) {
    SCOPED_TRACE(std::string(expected.name) + " of " +
                 Loaded(expected.windowClass).objectName().toStdString());
    const auto& control = Control<QWidget>(expected.windowClass, expected.name);
    const auto& info = dynamic_cast<const toolkit::ControlInfo&>(control);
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

}  // namespace

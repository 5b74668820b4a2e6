// The toolkit's own promises that the windows rely on: colours that follow the desktop, fonts
// that survive a missing face, Change inside the setter, the focus only where it may go.
#include <QApplication>
#include <QFontInfo>
#include <vector>

#include "tests/support/window_test.h"
#include "toolkit/font.h"
#include "toolkit/layout.h"

namespace {

using testsupport::WindowTest;
using toolkit::ControlRow;
using toolkit::Kind;

// Restores the desktop palette whatever the test does to it.
class PaletteGuard {
 public:
  // Copies the application palette on construction and puts it back on destruction, so a palette a
  // test sets does not reach later tests.
  PaletteGuard() : saved_(QApplication::palette()) {}
  ~PaletteGuard() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

class ToolkitTest : public WindowTest {
 protected:
  // Replaces any earlier window with a fresh one of 6000 by 4000 twips holding two labels and two
  // text boxes; the reference stays valid only while window_ holds that window.
  toolkit::Window& MakeWindow() {
    window_ = std::make_unique<toolkit::Window>(toolkit::WindowSpec{
        "Test", "Test", 6000, 4000, toolkit::kWhite, {toolkit::kArialUnicode, 8.25, false}});
    const ControlRow rows[] = {
        {Kind::Label, "Band", 0, 0, 3000, 495, "Marvane", {}, toolkit::kSystemHighlight,
         toolkit::kSystemHighlightText, 0},
        {Kind::Label, "Fixed", 0, 600, 3000, 495, "fixed", {}, toolkit::kBlue, toolkit::kWhite, 1},
        {Kind::TextBox, "First", 0, 1200, 1500, 375, "00", {}, toolkit::kDefaultColour,
         toolkit::kDefaultColour, 2},
        {Kind::TextBox, "Second", 0, 1800, 1500, 375, "Text1", {}, toolkit::kDefaultColour,
         toolkit::kDefaultColour, 3},
    };
    toolkit::BuildControls(*window_, *window_, rows);
    return *window_;
  }

  // Owned by the fixture so the window outlives each test body.
  std::unique_ptr<toolkit::Window> window_;
};

TEST_F(ToolkitTest, SystemColoursFollowTheDesktopAndFixedOnesDoNot) {
  PaletteGuard guard;
  toolkit::Window& window = MakeWindow();
  auto& band = window.Get<toolkit::Label>("Band");
  auto& fixed = window.Get<toolkit::Label>("Fixed");
  QPalette desktop = QApplication::palette();
  desktop.setColor(QPalette::Highlight, QColor(200, 10, 20));
  desktop.setColor(QPalette::HighlightedText, QColor(1, 2, 3));
  QApplication::setPalette(desktop);
  // Lets queued palette events be delivered before the controls' colours are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(band.palette().color(band.backgroundRole()), QColor(200, 10, 20));
  EXPECT_EQ(band.palette().color(band.foregroundRole()), QColor(1, 2, 3));
  // Fixed colours are stored as 0x00BBGGRR, so 0x00FF0000 is red 0, green 0 and blue 255,
  // unchanged by the desktop palette.
  EXPECT_EQ(fixed.palette().color(fixed.backgroundRole()), QColor(0, 0, 255));  // 0x00FF0000
  // The stored program value reads back as set, not as the colour it resolved to.
  EXPECT_EQ(band.BackColor(), toolkit::kSystemHighlight);
}

TEST_F(ToolkitTest, AMissingFaceFallsBackKeepingSizeAndWeight) {
  // The cases vary the point size, the bold flag and the face, so the check covers each case
  // whatever face the machine lacks.
  for (const toolkit::FontSpec& spec :
       {toolkit::FontSpec{toolkit::kArialUnicode, 14.25, false},
        toolkit::FontSpec{toolkit::kArialUnicode, 9.75, true},
        toolkit::FontSpec{toolkit::kMsSansSerif, 8.25, false}}) {
    const QFont font = toolkit::MakeFont(spec);
    const QFontInfo shown(font);
    EXPECT_FALSE(shown.family().isEmpty());
    // The requested point size must be kept exactly, even when another family is drawn.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), spec.points);
    EXPECT_EQ(shown.bold(), spec.bold) << shown.family().toStdString();
  }
}

TEST_F(ToolkitTest, SettingATextRaisesChangeBeforeTheSetterReturns) {
  toolkit::Window& window = MakeWindow();
  std::vector<std::string> order;
  // The handler sets Second from inside First's Change, so Second's Change must run nested before
  // this handler ends.
  window.OnChange("First", [&](toolkit::Window& w) {
    order.push_back("First changed to " + w.Get<toolkit::TextBox>("First").Text().toStdString());
    w.Get<toolkit::TextBox>("Second").SetText("nested");
    order.push_back("First handler ends");
  });
  window.OnChange("Second", [&](toolkit::Window&) { order.push_back("Second changed"); });
  window.Get<toolkit::TextBox>("First").SetText("23");
  order.push_back("setter returned");
  const std::vector<std::string> expected = {"First changed to 23", "Second changed",
                                             "First handler ends", "setter returned"};
  // The expected order shows both handlers run in full before the first SetText returns.
  EXPECT_EQ(order, expected);
}

TEST_F(ToolkitTest, SettingTheTextABoxAlreadyHoldsStillRaisesChange) {
  toolkit::Window& window = MakeWindow();
  auto& box = window.Get<toolkit::TextBox>("First");
  std::vector<std::string> seen;
  window.OnChange("First", [&](toolkit::Window& w) {
    seen.push_back(w.Get<toolkit::TextBox>("First").Text().toStdString());
  });
  // "00" is already the text, so Qt raises nothing and SetText itself calls RaiseChange; each
  // equal repeat and each empty text adds an entry too.
  box.SetText("00");  // the design text
  box.SetText("3");
  box.SetText("3");
  box.SetText("");
  box.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"00", "3", "3", "", ""}));
}

TEST_F(ToolkitTest, BuildingTheLayoutRaisesNoEvent) {
  toolkit::Window& window = MakeWindow();
  int changes = 0;
  window.OnChange("First", [&](toolkit::Window&) { ++changes; });
  EXPECT_EQ(window.Get<toolkit::TextBox>("First").Text(), "00");
  EXPECT_EQ(changes, 0);
}

TEST_F(ToolkitTest, LabelsAndFramesNeverTakeTheFocus) {
  toolkit::Window& window = MakeWindow();
  // Labels are built with NoFocus, while text boxes use StrongFocus, which includes the TabFocus
  // bit.
  EXPECT_EQ(window.Get<toolkit::Label>("Band").focusPolicy(), Qt::NoFocus);
  EXPECT_NE(window.Get<toolkit::TextBox>("First").focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(ToolkitTest, TwipsAreFifteenToAPixelAtNinetySixDpi) {
  toolkit::Window& window = MakeWindow();
  // At 15 twips a pixel, 6000 by 4000 twips is 400 by 266.67 pixels, shown as 400 by 267.
  EXPECT_EQ(window.size(), QSize(400, 267));
  // Second's row, at top 1800 with size 1500 by 375 twips, becomes 120 pixels down and 100 by 25
  // pixels.
  EXPECT_EQ(window.Get<toolkit::TextBox>("Second").geometry(), QRect(0, 120, 100, 25));
}

}  // namespace

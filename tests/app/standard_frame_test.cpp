// Layout properties that a mistyped number would break: the bands edge every window, nothing
// strays outside its container, tab indexes run without a gap.
#include <QFontMetrics>
#include <set>

#include "app/standard_frame.h"
#include "tests/support/window_test.h"
#include "toolkit/twips.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

// Names of the four band labels. The title and footer are the bands whose height is the band
// thickness; left and right are the ones whose width is.
struct Bands {
  const char* title;
  const char* left;
  const char* right;
  const char* footer;
};

// Main and Ambly have their own label names. Every other window class shares the default names.
Bands BandsOf(WindowClass windowClass) {
  switch (windowClass) {
    case WindowClass::Main: return {"Label13", "Label16", "Label17", "Label15"};
    case WindowClass::Ambly: return {"Label4", "Label6", "Label7", "Label5"};
    default: return {"Label1", "Label3", "Label4", "Label2"};
  }
}

// The window's spec name, used only to label failure messages.
const char* NameOf(WindowClass windowClass) {
  return app::SpecOf(windowClass).window.name.data();
}

class StandardFrameTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Every window class is opened, so each test below can inspect all of them.
    for (WindowClass windowClass : app::kAllWindowClasses) app::OpenWindow(windowClass);
  }

  // The labels are returned in the order title, left, right, footer, and the tests only search or
  // loop over them.
  static std::vector<toolkit::Label*> BandLabels(WindowClass windowClass) {
    const Bands bands = BandsOf(windowClass);
    std::vector<toolkit::Label*> labels;
    for (const char* name : {bands.title, bands.left, bands.right, bands.footer}) {
      labels.push_back(&Control<toolkit::Label>(windowClass, name));
    }
    return labels;
  }
};

// Every pixel on the four edges of the client area must lie inside some band. For a 400x300
// window, x 0 to 399 is checked on rows 0 and 299, and y 0 to 299 on columns 0 and 399.
TEST_F(StandardFrameTest, TheBandsCoverTheWholeEdgeOfEveryWindow) {
  for (WindowClass windowClass : app::kAllWindowClasses) {
    const QSize client = Loaded(windowClass).size();
    const auto bands = BandLabels(windowClass);
    auto covered = [&](QPoint point) {
      return std::any_of(bands.begin(), bands.end(),
                         [&](const toolkit::Label* band) { return band->geometry().contains(point); });
    };
    for (int x = 0; x < client.width(); ++x) {
      EXPECT_TRUE(covered({x, 0})) << NameOf(windowClass) << " top edge at x " << x;
      EXPECT_TRUE(covered({x, client.height() - 1})) << NameOf(windowClass) << " bottom at x " << x;
    }
    for (int y = 0; y < client.height(); ++y) {
      EXPECT_TRUE(covered({0, y})) << NameOf(windowClass) << " left edge at y " << y;
      EXPECT_TRUE(covered({client.width() - 1, y})) << NameOf(windowClass) << " right at y " << y;
    }
  }
}

// Each band's smaller side must equal 495 twips converted to pixels. Each band must also lie
// inside the client rect grown by 120 twips on every side.
TEST_F(StandardFrameTest, BandsAreThinAndStrayLittlePastTheClientArea) {
  const int thickness = toolkit::TwipsToPixels(495);
  const int slack = toolkit::TwipsToPixels(120);
  for (WindowClass windowClass : app::kAllWindowClasses) {
    // adjusted with negative left and top and positive right and bottom enlarges the rect by slack
    // on all four sides.
    const QRect allowed = Loaded(windowClass).rect().adjusted(-slack, -slack, slack, slack);
    const Bands names = BandsOf(windowClass);
    const auto bands = BandLabels(windowClass);
    for (const toolkit::Label* band : bands) {
      EXPECT_TRUE(allowed.contains(band->geometry())) << NameOf(windowClass) << " " << band->objectName().toStdString();
      EXPECT_EQ(std::min(band->width(), band->height()), thickness)
          << NameOf(windowClass) << " " << band->objectName().toStdString();
    }
    EXPECT_EQ(Control<toolkit::Label>(windowClass, names.title).height(), thickness);
    EXPECT_EQ(Control<toolkit::Label>(windowClass, names.footer).height(), thickness);
    EXPECT_EQ(Control<toolkit::Label>(windowClass, names.left).width(), thickness);
    EXPECT_EQ(Control<toolkit::Label>(windowClass, names.right).width(), thickness);
  }
}

// In Qt a later child is stacked above an earlier one. Every band must therefore come before every
// other widget, and no other widget may intersect a band.
TEST_F(StandardFrameTest, BandsLieBelowEveryOtherControlAndOverlapNone) {
  for (WindowClass windowClass : app::kAllWindowClasses) {
    toolkit::Window& window = Loaded(windowClass);
    const auto bands = BandLabels(windowClass);
    const std::set<QObject*> bandSet(bands.begin(), bands.end());
    const QObjectList& children = window.children();
    // Starting at -1 and at the child count makes the EXPECT_LT hold when a window has no bands or
    // no other widgets.
    int highestBand = -1;
    int lowestOther = static_cast<int>(children.size());
    for (int i = 0; i < children.size(); ++i) {
      auto* widget = qobject_cast<QWidget*>(children[i]);
      // Children that are not widgets have no geometry to compare and are skipped.
      if (widget == nullptr) continue;
      if (bandSet.count(widget) != 0) {
        highestBand = std::max(highestBand, i);
      } else {
        lowestOther = std::min(lowestOther, i);
        for (const toolkit::Label* band : bands) {
          EXPECT_FALSE(band->geometry().intersects(widget->geometry()))
              << NameOf(windowClass) << " " << band->objectName().toStdString() << " overlaps "
              << widget->objectName().toStdString();
        }
      }
    }
    EXPECT_LT(highestBand, lowestOther) << NameOf(windowClass);
    // The footer is topmost of the bands, so no side band covers its text.
    const Bands names = BandsOf(windowClass);
    // A larger child index means the footer is drawn over the side bands and the title where they
    // meet.
    const int footer = children.indexOf(&Control<toolkit::Label>(windowClass, names.footer));
    for (const char* side : {names.left, names.right, names.title}) {
      EXPECT_GT(footer, children.indexOf(&Control<toolkit::Label>(windowClass, side)))
          << NameOf(windowClass) << " " << side;
    }
  }
}

TEST_F(StandardFrameTest, BandColoursAndFonts) {
  for (WindowClass windowClass : app::kAllWindowClasses) {
    const Bands names = BandsOf(windowClass);
    // Iol's bands use a different back colour from every other window. Values are compared as raw
    // Colour numbers.
    const toolkit::Colour back = windowClass == WindowClass::Iol ? 0x00FF0000 : 0x8000000D;
    for (const toolkit::Label* band : BandLabels(windowClass)) {
      EXPECT_EQ(band->BackColor(), back) << NameOf(windowClass);
    }
    const auto& title = Control<toolkit::Label>(windowClass, names.title);
    const auto& footer = Control<toolkit::Label>(windowClass, names.footer);
    EXPECT_EQ(title.Caption(), "Marvane");
    EXPECT_EQ(title.ForeColor(), 0x8000000Eu);
    EXPECT_EQ(footer.ForeColor(), 0x8000000Eu);
    EXPECT_TRUE(title.alignment() & Qt::AlignHCenter);
    const bool ambly = windowClass == WindowClass::Ambly;
    // Ambly's title is 12 pt and bold; every other title is 14.25 pt and not bold.
    EXPECT_DOUBLE_EQ(title.font().pointSizeF(), ambly ? 12 : 14.25) << NameOf(windowClass);
    EXPECT_EQ(title.font().bold(), ambly) << NameOf(windowClass);
    EXPECT_DOUBLE_EQ(footer.font().pointSizeF(), 12) << NameOf(windowClass);
    EXPECT_FALSE(footer.font().bold());
    EXPECT_EQ(footer.Caption().toStdString(), app::kCreditLine);
  }
}

TEST_F(StandardFrameTest, TheCreditLineFitsTheNarrowestFooterOnOneLine) {
  // Iol's Label2 is taken as the narrowest footer. The caption's advance in the label's own font
  // must be less than the label's width.
  const auto& footer = Control<toolkit::Label>(WindowClass::Iol, "Label2");
  const QFontMetrics metrics(footer.font());
  EXPECT_LT(metrics.horizontalAdvance(footer.Caption()), footer.width());
}

// Only controls that are ControlInfo are checked. Bands are skipped because the slack test lets
// them reach past the client area.
TEST_F(StandardFrameTest, EveryControlLiesInsideItsContainer) {
  for (WindowClass windowClass : app::kAllWindowClasses) {
    toolkit::Window& window = Loaded(windowClass);
    const auto bands = BandLabels(windowClass);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (dynamic_cast<toolkit::ControlInfo*>(widget) == nullptr) continue;
      if (std::find(bands.begin(), bands.end(), widget) != bands.end()) continue;
      // geometry is in the parent's coordinates, so it is compared with the parent's own rect,
      // whether the parent is the window or a container.
      const QRect container = widget->parentWidget()->rect();
      EXPECT_TRUE(container.contains(widget->geometry()))
          << NameOf(windowClass) << " " << widget->objectName().toStdString();
    }
  }
}

TEST_F(StandardFrameTest, TabIndexesRunFromZeroWithoutAGap) {
  for (WindowClass windowClass : app::kAllWindowClasses) {
    // A multiset keeps repeats, so a duplicated tab index shows up as an extra entry in the sorted
    // walk.
    std::multiset<int> indexes;
    for (QWidget* widget : Loaded(windowClass).findChildren<QWidget*>()) {
      if (const auto* info = dynamic_cast<toolkit::ControlInfo*>(widget)) {
        indexes.insert(info->TabIndex());
      }
    }
    int expected = 0;
    for (int index : indexes) {
      EXPECT_EQ(index, expected) << NameOf(windowClass) << ": gap or repeat at " << expected;
      // Carrying on from the actual value reports each fault once. For example, 0, 2, 3 fails only
      // at 2, where 1 was expected, and 3 then passes.
      expected = index + 1;
    }
  }
}

}  // namespace

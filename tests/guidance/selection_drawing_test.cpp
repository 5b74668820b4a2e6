// Whether a guidance text still shows its selection once the focus has gone to "Back", judged
// by what the box draws: Contact's box hides it as text boxes usually do, the other four keep
// it highlighted so that the reader sees what was marked.
#include <QImage>

#include "tests/support/window_test.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

struct SelectionCase {
  const char* name;
  WindowClass windowClass;
  const char* box;
  const char* back;
  bool selectionShownWithoutFocus;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

const SelectionCase kCases[] = {
    {"Couns", WindowClass::Couns, "Text2", "Command1", true},
    {"Invest", WindowClass::Invest, "Text1", "Back", true},
    {"Aphakia", WindowClass::Aphakia, "Text1", "Command1", true},
    {"Contact", WindowClass::Contact, "Text1", "Command1", false},
    {"Iol", WindowClass::Iol, "Text1", "Command1", true},
};

class SelectionDrawingTest : public WindowTest, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(GetParam().windowClass);
    Activate(GetParam().windowClass);
  }

  static QImage Drawn() {
    return Control<QWidget>(GetParam().windowClass, GetParam().box).grab().toImage();
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Loaded(GetParam().windowClass).focusWidget(), key, modifiers);
  }
};

TEST_P(SelectionDrawingTest, SelectionIsDrawnWithoutTheFocusOnlyWhereTheBoxKeepsItShown) {
  const SelectionCase& c = GetParam();
  ASSERT_EQ(FocusedName(c.windowClass), QLatin1String(c.box));
  PressTab(c.windowClass);
  ASSERT_EQ(FocusedName(c.windowClass), QLatin1String(c.back));
  const QImage unselected = Drawn();

  // The first line, selected from the keyboard: the caret stays on the first row, so nothing
  // scrolls and the pictures differ only by the selection.
  PressTab(c.windowClass, /*backwards=*/true);
  ASSERT_EQ(FocusedName(c.windowClass), QLatin1String(c.box));
  Key(Qt::Key_Home, Qt::ControlModifier);
  Key(Qt::Key_End, Qt::ShiftModifier);
  auto& box = Control<toolkit::MultiLineTextBox>(c.windowClass, c.box);
  ASSERT_TRUE(box.textCursor().hasSelection());
  EXPECT_NE(Drawn(), unselected) << "the selection is drawn while the box has the focus";

  PressTab(c.windowClass);
  ASSERT_EQ(FocusedName(c.windowClass), QLatin1String(c.back));
  EXPECT_TRUE(box.textCursor().hasSelection()) << "leaving the box keeps its selection";
  if (c.selectionShownWithoutFocus) {
    EXPECT_NE(Drawn(), unselected) << "the selection stays highlighted";
  } else {
    EXPECT_EQ(Drawn(), unselected) << "the selection is not drawn without the focus";
  }

  // Coming back shows it again.
  PressTab(c.windowClass, /*backwards=*/true);
  EXPECT_NE(Drawn(), unselected);
}

INSTANTIATE_TEST_SUITE_P(Guidance, SelectionDrawingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The five fixed-text windows as a surgeon meets them: the frame and its text, which can be
// selected and copied but not changed, and the focus moving between the text and "Back".
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <string>

#include "guidance/guidance_texts.h"
#include "tests/support/window_test.h"

namespace {

using app::WindowClass;
using toolkit::MultiLineTextBox;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the box shows, and what a copy of the whole of it gives: the lines as they are, LF
// between them.
QString Shown(std::string_view text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Puts the clipboard back as it was, whatever the test did to it.
class ClipboardGuard {
 public:
  ClipboardGuard() : saved_(QGuiApplication::clipboard()->text()) {}
  ~ClipboardGuard() { QGuiApplication::clipboard()->setText(saved_); }
  ClipboardGuard(const ClipboardGuard&) = delete;
  ClipboardGuard& operator=(const ClipboardGuard&) = delete;

 private:
  QString saved_;
};

struct TextWindowCase {
  const char* name;
  WindowClass windowClass;
  std::string_view frame;
  std::string_view frameCaption;
  std::string_view box;
  std::string_view text;
  std::string_view back;
  int copiedLine;  // from 1: a short line with blanks at an end, copied by keyboard
};

void PrintTo(const TextWindowCase& c, std::ostream* out) { *out << c.name; }

const TextWindowCase kTextWindows[] = {
    {"Couns", WindowClass::Couns, "Frame2", "Preoperative Counseling", "Text2",
     guidance::kCounsellingText, "Command1", 1},
    {"Invest", WindowClass::Invest, "Frame1", "Investigations For Bilateral Cataracts", "Text1",
     guidance::kInvestigationsText, "Back", 8},
    {"Aphakia", WindowClass::Aphakia, "Frame1", "Aphakic Glasses", "Text1",
     guidance::kAphakicGlassesText, "Command1", 5},
    {"Contact", WindowClass::Contact, "Frame1", "Contact Lense", "Text1",
     guidance::kContactLensText, "Command1", 7},
    {"Iol", WindowClass::Iol, "Frame1", "Intra ocular Lens ", "Text1",
     guidance::kIntraocularLensText, "Command1", 7},
};

class TextWindowTest : public testsupport::WindowTest,
                       public ::testing::WithParamInterface<TextWindowCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(GetParam().windowClass);
  }

  static MultiLineTextBox& Box() {
    return Control<MultiLineTextBox>(GetParam().windowClass, GetParam().box);
  }

  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&Box(), static_cast<Qt::Key>(key), modifiers);
  }

  // The text as it must stand, both as the box keeps it and as it shows it.
  static void ExpectTextUnchanged(const char* after) {
    EXPECT_EQ(Box().Text(), ToQString(GetParam().text)) << "after " << after;
    EXPECT_EQ(Box().toPlainText(), Shown(GetParam().text)) << "after " << after;
  }
};

TEST_P(TextWindowTest, FrameHoldsTheGuidanceText) {
  const TextWindowCase& c = GetParam();
  const auto& frame = Control<toolkit::Frame>(c.windowClass, c.frame);
  EXPECT_EQ(frame.Caption(), ToQString(c.frameCaption));
  EXPECT_EQ(Box().parentWidget(), &frame);
  EXPECT_EQ(Box().Text().size(), static_cast<qsizetype>(c.text.size()));
  ExpectTextUnchanged("loading");
  EXPECT_TRUE(Box().isReadOnly());
  SaveScreenshot(c.windowClass, QStringLiteral("guidance_%1.png").arg(c.name));
}

TEST_P(TextWindowTest, NoKeyPasteOrCutChangesTheText) {
  ClipboardGuard clipboard;
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
  Click(GetParam().windowClass, GetParam().box);
  ASSERT_EQ(FocusedName(GetParam().windowClass), ToQString(GetParam().box));

  struct Attempt {
    const char* name;
    std::function<void()> act;
  };
  const Attempt attempts[] = {
      {"typing", [] { QTest::keyClicks(&Box(), QStringLiteral("abc 23")); }},
      {"Return", [] { Key(Qt::Key_Return); }},
      {"Backspace in a line",
       [] {
         Key(Qt::Key_Home, Qt::ControlModifier);
         Key(Qt::Key_Right);
         Key(Qt::Key_Right);
         Key(Qt::Key_Backspace);
       }},
      {"Delete in a line", [] { Key(Qt::Key_Delete); }},
      {"Ctrl+V", [] { Key(Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [] { Key(Qt::Key_Insert, Qt::ShiftModifier); }},
      {"typing over a selection",
       [] {
         Key(Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(&Box(), QStringLiteral("x"));
       }},
      {"Backspace on a selection",
       [] {
         Key(Qt::Key_A, Qt::ControlModifier);
         Key(Qt::Key_Backspace);
       }},
      {"Ctrl+X", [] {
         Key(Qt::Key_A, Qt::ControlModifier);
         Key(Qt::Key_X, Qt::ControlModifier);
       }},
      {"Shift+Delete", [] {
         Key(Qt::Key_A, Qt::ControlModifier);
         Key(Qt::Key_Delete, Qt::ShiftModifier);
       }},
      {"Ctrl+Z", [] { Key(Qt::Key_Z, Qt::ControlModifier); }},
      {"dropping text", [] {
         QMimeData dragged;
         dragged.setText(QStringLiteral("dropped"));
         QWidget* viewport = Box().viewport();
         const QPointF at = viewport->rect().center();
         QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton,
                               Qt::NoModifier);
         QCoreApplication::sendEvent(viewport, &enter);
         QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(viewport, &drop);
       }},
      // What a desktop input method sends for a composed or dead-key character.
      {"input method", [] {
         QInputMethodEvent compose(QString(), {});
         compose.setCommitString(QStringLiteral("\u00e9"));
         QCoreApplication::sendEvent(&Box(), &compose);
       }},
  };
  for (const Attempt& attempt : attempts) {
    attempt.act();
    ExpectTextUnchanged(attempt.name);
  }
  // The desktop's input method attaches only to a box that asks for text.
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(&Box(), &query);
  EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
  // A cut that cannot remove the text copies nothing either.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));
  EXPECT_EQ(FocusedName(GetParam().windowClass), ToQString(GetParam().box));
}

TEST_P(TextWindowTest, KeyboardSelectsAndCopies) {
  ClipboardGuard clipboard;
  Click(GetParam().windowClass, GetParam().box);

  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Shown(GetParam().text));

  // One line, from its start to its end with Shift+End, blanks at either end included.
  const std::string line = [] {
    std::string_view text = GetParam().text;
    for (int i = 1; i < GetParam().copiedLine; ++i) text.remove_prefix(text.find("\r\n") + 2);
    return std::string(text.substr(0, text.find("\r\n")));
  }();
  QTextCursor caret(Box().document()->findBlockByNumber(GetParam().copiedLine - 1));
  Box().setTextCursor(caret);
  Key(Qt::Key_End, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(line));

  // Shift+Right takes the caret on character by character.
  Box().setTextCursor(caret);
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(line.substr(0, 4)));
  ExpectTextUnchanged("selecting and copying");
}

TEST_P(TextWindowTest, MouseSelectsAndCopies) {
  ClipboardGuard clipboard;
  MultiLineTextBox& box = Box();
  // Drag along the first row, from before its first character to past its last.
  QTextCursor start(box.document()->firstBlock());
  QTextCursor end = start;
  end.movePosition(QTextCursor::EndOfBlock);
  const QPoint from = box.cursorRect(start).center();
  const QPoint to = box.cursorRect(end).center() + QPoint(5, 0);
  QWidget* viewport = box.viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
  const QString firstLine = Shown(GetParam().text).section(QLatin1Char('\n'), 0, 0);
  EXPECT_EQ(box.textCursor().selectedText(), firstLine);

  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), firstLine);
  ExpectTextUnchanged("selecting with the mouse");
}

TEST_P(TextWindowTest, OpenedAgainAfterBackTheTextStartsFresh) {
  const TextWindowCase& c = GetParam();
  Click(c.windowClass, c.box);
  Key(Qt::Key_End, Qt::ControlModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_TRUE(Box().textCursor().hasSelection());

  Click(c.windowClass, c.back);
  Settle();
  ASSERT_FALSE(IsLoaded(c.windowClass));
  app::OpenWindow(c.windowClass);

  EXPECT_EQ(FocusedName(c.windowClass), ToQString(c.box));
  EXPECT_FALSE(Box().textCursor().hasSelection());
  EXPECT_EQ(Box().textCursor().position(), 0);
  EXPECT_EQ(Box().verticalScrollBar()->value(), 0);
  ExpectTextUnchanged("opening again");
}

INSTANTIATE_TEST_SUITE_P(Guidance, TextWindowTest, ::testing::ValuesIn(kTextWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

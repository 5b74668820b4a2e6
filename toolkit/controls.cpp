#include "toolkit/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <limits>

#include "toolkit/caption_wrap.h"

namespace toolkit {

namespace {

// Every role a control paints with is set on the control itself, so that nothing leaks in
// from its frame (a group box's caption colour would otherwise reach every child).
constexpr QPalette::ColorRole kOwnRoles[] = {QPalette::Window, QPalette::WindowText,
                                             QPalette::Base,   QPalette::Text,
                                             QPalette::Button, QPalette::ButtonText};

QPalette OwnPalette(const QPalette& desktop) {
  QPalette palette;
  for (const QPalette::ColorRole role : kOwnRoles) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, role, desktop.color(group, role));
    }
  }
  return palette;
}

void SetRole(QPalette& palette, QPalette::ColorRole role, Colour colour, const QPalette& desktop) {
  if (colour != kDefaultColour) palette.setColor(role, ResolveColour(colour, desktop));
}

}  // namespace

ControlInfo::ControlInfo(QWidget* self, Colour defaultBack, Colour defaultFore)
    : self_(self), back_(defaultBack), fore_(defaultFore) {}

void ControlInfo::SetBackColor(Colour colour) {
  back_ = colour;
  ApplyColours();
}

void ControlInfo::SetForeColor(Colour colour) {
  fore_ = colour;
  ApplyColours();
}

void ControlInfo::ApplyColours() {
  const QPalette desktop = QApplication::palette();
  QPalette palette = OwnPalette(desktop);
  PaintColours(palette, desktop);
  self_->setPalette(palette);
}

Label::Label(QWidget* parent) : QLabel(parent), ControlInfo(this, kDefaultColour, kDefaultColour) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);  // a caption wider than its label wraps and the label keeps its size
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  SetAlignment(Alignment::Left);
  ApplyColours();
}

void Label::SetAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Left: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case Alignment::Right: setAlignment(Qt::AlignRight | Qt::AlignTop); break;
    case Alignment::Centre: setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
  }
}

void Label::paintEvent(QPaintEvent* event) {
  const QString caption = text();
  const Qt::LayoutDirection direction =
      caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment alignment = QStyle::visualAlignment(direction, this->alignment());
  // Where QLabel draws the caption; the toolkit gives a label no indent, nor a frame that would
  // make one.
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const std::optional<QString> lines =
      caption.isEmpty() ? std::nullopt
                        : WrapCaption(caption, font(), this, area.size(), direction);
  if (!lines) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  QStyleOption option;
  option.initFrom(this);
  const int flags = static_cast<int>(alignment) | (direction == Qt::LeftToRight
                                                       ? Qt::TextForceLeftToRight
                                                       : Qt::TextForceRightToLeft);
  style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), *lines,
                        foregroundRole());
}

void Label::PaintColours(QPalette& palette, const QPalette& desktop) const {
  SetRole(palette, QPalette::Window, BackColor(), desktop);
  SetRole(palette, QPalette::WindowText, ForeColor(), desktop);
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent), ControlInfo(this, kSystemWindow, kDefaultColour) {
  setMaxLength(std::numeric_limits<int>::max());
  setFocusPolicy(Qt::StrongFocus);
  ApplyColours();
  connect(this, &QLineEdit::textChanged, this, [this] { RaiseChange(); });
}

void TextBox::SetText(const QString& text) {
  // Qt says nothing when the text stays the same; the program's Change runs all the same.
  if (text == this->text()) {
    RaiseChange();
  } else {
    setText(text);
  }
}

void TextBox::RaiseChange() {
  if (change_) change_();
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Coming back to the window is not the box getting the focus: a surgeon switching
  // windows must not lose what was typed.
  const Qt::FocusReason reason = event->reason();
  if (gotFocus_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    gotFocus_();
  }
}

void TextBox::PaintColours(QPalette& palette, const QPalette& desktop) const {
  SetRole(palette, QPalette::Base, BackColor(), desktop);
  SetRole(palette, QPalette::Text, ForeColor(), desktop);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent)
    : QPlainTextEdit(parent), ControlInfo(this, kSystemWindow, kDefaultColour) {
  setReadOnly(true);
  // Read-only editors let only the mouse select; the keyboard must too, for Ctrl+C.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  setFocusPolicy(Qt::StrongFocus);
  ApplyColours();
}

void MultiLineTextBox::SetText(const QString& text) {
  text_ = text;
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(shown);
}

// Selectable text makes Qt offer the box to the desktop's input method, whose composed
// characters (dead keys, compose, IMEs) would then be inserted: a locked box takes none.
QVariant MultiLineTextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return false;
  return QPlainTextEdit::inputMethodQuery(query);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

void MultiLineTextBox::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  ApplyColours();
}

void MultiLineTextBox::PaintColours(QPalette& palette, const QPalette& desktop) const {
  SetRole(palette, QPalette::Base, BackColor(), desktop);
  SetRole(palette, QPalette::Text, ForeColor(), desktop);
  // A box without the focus draws its selection in the inactive colours: painting them as the
  // box's own background and text keeps the selection but shows none of it.
  if (hideSelection_) {
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Inactive, QPalette::Text));
  }
}

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent), ControlInfo(this, kDefaultColour, kDefaultColour) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  ApplyColours();
}

void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void CommandButton::PaintColours(QPalette&, const QPalette&) const {
  // A standard push button is drawn in the button face: a stored back colour is not seen.
}

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent), ControlInfo(this, kDefaultColour, kDefaultColour) {
  // A radio button fills from the button role by default; its back colour is a window colour.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  ApplyColours();
}

void OptionButton::PaintColours(QPalette& palette, const QPalette& desktop) const {
  SetRole(palette, QPalette::Window, BackColor(), desktop);
  SetRole(palette, QPalette::WindowText, ForeColor(), desktop);
}

Frame::Frame(QWidget* parent) : QGroupBox(parent), ControlInfo(this, kDefaultColour, kDefaultColour) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  setFlat(false);
  ApplyColours();
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString caption = title();
  const QFontMetrics metrics(font());
  const int lineY = caption.isEmpty() ? 0 : metrics.height() / 2;
  const QRect border = rect().adjusted(0, lineY, -1, -1);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(border.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(border.adjusted(1, 1, 0, 0));
  if (caption.isEmpty()) return;
  const int indent = metrics.averageCharWidth();
  const QRect captionArea(indent, 0, metrics.horizontalAdvance(caption) + indent / 2, metrics.height());
  painter.fillRect(captionArea, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

void Frame::PaintColours(QPalette& palette, const QPalette& desktop) const {
  SetRole(palette, QPalette::Window, BackColor(), desktop);
  SetRole(palette, QPalette::WindowText, ForeColor(), desktop);
}

}  // namespace toolkit

// The five control kinds the windows are made of, on Qt widgets, with the program's colours.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "toolkit/colour.h"
#include "toolkit/font.h"

namespace toolkit {

enum class Alignment { Left, Right, Centre };

// A place and size in twips, relative to the control's container.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What every control carries besides its Qt widget: its place in the tab order and the
// program colours, place in twips and font it was given, kept as program values so that
// system colours can follow the desktop and so that what was set reads back exactly (pixels
// and Qt's resolved fonts lose both).
class ControlInfo {
 public:
  virtual ~ControlInfo() = default;

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index) { tabIndex_ = index; }
  Colour BackColor() const { return back_; }
  Colour ForeColor() const { return fore_; }
  void SetBackColor(Colour colour);
  void SetForeColor(Colour colour);
  const TwipsRect& PlaceTwips() const { return place_; }
  void KeepPlaceTwips(const TwipsRect& place) { place_ = place; }
  // The font as named (the window's when the control names none), not as Qt resolved it.
  const FontSpec& Font() const { return font_; }
  void KeepFont(const FontSpec& font) { font_ = font; }
  virtual bool TakesFocus() const { return false; }

  // Re-resolves system colours, e.g. after the desktop palette changed.
  void ApplyColours();

 protected:
  explicit ControlInfo(QWidget* self, Colour defaultBack, Colour defaultFore);

 private:
  virtual void PaintColours(QPalette& palette, const QPalette& desktop) const = 0;

  QWidget* self_;
  int tabIndex_ = 0;
  Colour back_;
  Colour fore_;
  TwipsRect place_;
  FontSpec font_;
};

class Label : public QLabel, public ControlInfo {
 public:
  explicit Label(QWidget* parent);
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  void SetAlignment(Alignment alignment);

 protected:
  // A caption that Qt's word wrap shows whole is drawn by QLabel itself; any other is drawn from
  // WrapCaption's lines, so that no number is cut at the edge or read in part as if whole.
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintColours(QPalette& palette, const QPalette& desktop) const override;
};

class TextBox : public QLineEdit, public ControlInfo {
 public:
  explicit TextBox(QWidget* parent);
  QString Text() const { return text(); }
  // Raises the box's Change before it returns, also when the text stays the same: what a
  // handler derives from the box must be formed again from what stands on the screen now.
  void SetText(const QString& text);
  void SetChange(std::function<void()> handler) { change_ = std::move(handler); }
  void SetGotFocus(std::function<void()> handler) { gotFocus_ = std::move(handler); }
  bool TakesFocus() const override { return true; }

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void PaintColours(QPalette& palette, const QPalette& desktop) const override;
  void RaiseChange();
  std::function<void()> change_;
  std::function<void()> gotFocus_;
};

// A read-only, borderless, multi-line box without scroll bars: the user may select and copy.
class MultiLineTextBox : public QPlainTextEdit, public ControlInfo {
 public:
  explicit MultiLineTextBox(QWidget* parent);
  // The text exactly as set, line ends included (the editor itself keeps only LF).
  QString Text() const { return text_; }
  void SetText(const QString& text);
  // Whether a selection stays drawn while the box does not have the focus (it does unless
  // told otherwise).
  void SetHideSelection(bool hide);
  bool HidesSelection() const { return hideSelection_; }
  bool TakesFocus() const override { return true; }
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void PaintColours(QPalette& palette, const QPalette& desktop) const override;
  QString text_;
  bool hideSelection_ = false;
};

class CommandButton : public QPushButton, public ControlInfo {
 public:
  explicit CommandButton(QWidget* parent);
  QString Caption() const { return text(); }
  bool TakesFocus() const override { return true; }

 protected:
  // A caption wider than the button wraps onto further lines rather than being cut.
  void paintEvent(QPaintEvent* event) override;
  // Return and Enter press the focused button, as Space does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintColours(QPalette& palette, const QPalette& desktop) const override;
};

class OptionButton : public QRadioButton, public ControlInfo {
 public:
  explicit OptionButton(QWidget* parent);
  QString Caption() const { return text(); }
  bool Value() const { return isChecked(); }
  bool TakesFocus() const override { return true; }

 private:
  void PaintColours(QPalette& palette, const QPalette& desktop) const override;
};

class Frame : public QGroupBox, public ControlInfo {
 public:
  explicit Frame(QWidget* parent);
  QString Caption() const { return title(); }

 protected:
  // A plain etched border with the caption on its top line, inside filled with the frame's
  // own back colour and nothing else.
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintColours(QPalette& palette, const QPalette& desktop) const override;
};

}  // namespace toolkit

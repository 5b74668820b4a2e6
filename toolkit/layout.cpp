/*
 * Turns each layout row into a child widget of the container. MakeControl picks the widget type by
 * the row's kind, and Make applies any colours the row sets. BuildControls then names each
 * control, gives it a font, places it in pixels converted from twips, and records its tab index,
 * twips place and font in its ControlInfo. Once every row is built, raising them last to first
 * leaves the first row on top.
 */
#include "toolkit/layout.h"

#include <vector>

#include "toolkit/text.h"
#include "toolkit/twips.h"
#include "toolkit/window.h"

namespace toolkit {

namespace {

template <class Control>
Control* Make(QWidget& container, const ControlRow& row) {
  // Parented to the container, which owns the control from here on.
  auto* control = new Control(&container);
  // A colour left at kDefaultColour is never set, so the control keeps its palette's colour.
  if (row.back != kDefaultColour) control->SetBackColor(row.back);
  if (row.fore != kDefaultColour) control->SetForeColor(row.fore);
  return control;
}

QWidget* MakeControl(QWidget& container, const ControlRow& row) {
  const QString caption = ToQString(row.caption);
  switch (row.kind) {
    case Kind::Label: {
      auto* label = Make<Label>(container, row);
      label->SetAlignment(row.alignment);
      label->setText(caption);
      return label;
    }
    case Kind::TextBox: {
      auto* box = Make<TextBox>(container, row);
      box->setText(caption);
      return box;
    }
    case Kind::MultiLineTextBox: {
      auto* box = Make<MultiLineTextBox>(container, row);
      box->SetText(caption);
      return box;
    }
    case Kind::CommandButton: {
      auto* button = Make<CommandButton>(container, row);
      button->setText(caption);
      return button;
    }
    case Kind::OptionButton: {
      auto* option = Make<OptionButton>(container, row);
      option->setText(caption);
      option->setChecked(row.selected);
      return option;
    }
    case Kind::Frame: {
      auto* frame = Make<Frame>(container, row);
      frame->setTitle(caption);
      return frame;
    }
  }
  return nullptr;
}

}  // namespace

void BuildControls(Window& window, QWidget& container, std::span<const ControlRow> rows) {
  std::vector<QWidget*> built;
  built.reserve(rows.size());
  for (const ControlRow& row : rows) {
    QWidget* control = MakeControl(container, row);
    control->setObjectName(ToQString(row.name));
    // Every control gets its font explicitly: one without a font of its own uses its
    // window's, not its frame's.
    const FontSpec& font = row.font.IsSet() ? row.font : window.WindowFont();
    control->setFont(MakeFont(font));
    // At 96 dpi, a row 1440 twips wide becomes 96 pixels.
    control->setGeometry(TwipsToPixels(row.left, row.top, row.width, row.height));
    // A reference cast, so a control type that does not derive from ControlInfo throws
    // std::bad_cast.
    auto& info = dynamic_cast<ControlInfo&>(*control);
    info.SetTabIndex(row.tabIndex);
    info.KeepPlaceTwips({row.left, row.top, row.width, row.height});
    info.KeepFont(font);
    built.push_back(control);
  }
  // The first row lies on top.
  for (auto it = built.rbegin(); it != built.rend(); ++it) (*it)->raise();
}

}  // namespace toolkit

// Builds a container's controls from a layout table that reads like the layout it makes.
#pragma once

#include <QWidget>
#include <span>
#include <string_view>

#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/font.h"

namespace toolkit {

class Window;

enum class Kind { Label, TextBox, MultiLineTextBox, CommandButton, OptionButton, Frame };

// One control. Places and sizes in twips, relative to the container. Rows are listed
// top-first: where two controls of one container overlap, the earlier row lies on top.
struct ControlRow {
  Kind kind;
  std::string_view name;
  int left;
  int top;
  int width;
  int height;
  std::string_view caption;  // caption, or the design text of a text box
  FontSpec font{};           // unset: the window's font
  Colour back = kDefaultColour;
  Colour fore = kDefaultColour;
  int tabIndex = 0;
  Alignment alignment = Alignment::Left;
  bool selected = false;  // an option button selected at load
};

// Builds the rows into the container (the window itself or one of its frames). No event is
// raised: handlers are bound by name afterwards.
void BuildControls(Window& window, QWidget& container, std::span<const ControlRow> rows);

}  // namespace toolkit

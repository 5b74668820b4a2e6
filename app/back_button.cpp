/*
 * Builds the "Back" command button of each guidance window from a per-class table of its place,
 * size, font and tab index, and binds its click to ReturnToMain for that class. BuildBackButton
 * builds the class's single row straight onto the window as a one-row span, then registers the
 * handler under that row's name.
 */
#include "app/back_button.h"

#include <map>

#include "toolkit/layout.h"

namespace app {

namespace {

using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::Kind;
using toolkit::kArialUnicode;

constexpr std::string_view kBack = "Back";

// Main has no row here, so at() in BuildBackButton throws std::out_of_range if it is ever asked
// for Main.
const std::map<WindowClass, ControlRow>& BackButtons() {
  // A function-local static: built on the first call and shared by every later one.
  static const std::map<WindowClass, ControlRow> buttons = {
      {WindowClass::Couns,
       {Kind::CommandButton, "Command1", 10200, 6480, 1455, 735, kBack, FontSpec{kArialUnicode, 8.25, false}, toolkit::kDefaultColour, toolkit::kDefaultColour, 2}},
      {WindowClass::Invest,
       {Kind::CommandButton, "Back", 8640, 6480, 1575, 735, kBack, FontSpec{toolkit::kMsSansSerif, 8.25, false}, toolkit::kDefaultColour, toolkit::kDefaultColour, 6}},
      {WindowClass::Aphakia,
       {Kind::CommandButton, "Command1", 8280, 7440, 1215, 495, kBack, {}, toolkit::kDefaultColour, toolkit::kDefaultColour, 6}},
      {WindowClass::Contact,
       {Kind::CommandButton, "Command1", 7800, 6240, 1575, 615, kBack, FontSpec{kArialUnicode, 9.75, true}, toolkit::kDefaultColour, toolkit::kDefaultColour, 2}},
      {WindowClass::Iol,
       {Kind::CommandButton, "Command1", 8040, 6240, 1455, 495, kBack, {}, toolkit::kDefaultColour, toolkit::kDefaultColour, 6}},
      {WindowClass::Ambly,
       {Kind::CommandButton, "Command1", 8520, 6960, 1335, 495, kBack, {}, toolkit::kDefaultColour, toolkit::kDefaultColour, 12}},
  };
  return buttons;
}

}  // namespace

void BuildBackButton(toolkit::Window& window, WindowClass windowClass) {
  const ControlRow& row = BackButtons().at(windowClass);
  toolkit::BuildControls(window, window, std::span(&row, 1));
  // The lambda captures the class by value, so each button returns from its own class. The handler
  // is bound by row.name, which is "Back" for Invest and "Command1" for the other classes.
  window.OnClick(row.name, [windowClass](toolkit::Window&) { ReturnToMain(windowClass); });
}

}  // namespace app

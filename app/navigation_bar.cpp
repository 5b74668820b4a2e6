/*
 * Builds Main's top bar: a coloured frame on Main, then seven command buttons placed inside that
 * frame, then one click handler per button, found by name. Five buttons open their guidance window
 * and leave Main open. "IOL" opens its window and then unloads Main. "Quit" ends the program.
 */
#include "app/navigation_bar.h"

#include "app/window_set.h"
#include "toolkit/layout.h"

namespace app {

namespace {

using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::Kind;
using toolkit::kArialUnicode;

constexpr toolkit::Colour kLightGreen = 0x0080FF80;
constexpr FontSpec kButtonFont{kArialUnicode, 8.25, true};
constexpr FontSpec kQuitFont{kArialUnicode, 15.75, true};

// Built directly on Main. Its name "Frame11" is what BuildNavigationBar looks up to parent the
// buttons, so the two must stay in step.
const ControlRow kBar[] = {
    {Kind::Frame, "Frame11", 600, 600, 11535, 975, "", {}, kLightGreen, toolkit::kDefaultColour, 42},
};

// Left to right as the bar shows them; the tab order is their own.
const ControlRow kButtons[] = {
    {Kind::CommandButton, "Command5", 120, 300, 1335, 500, "Counselling", kButtonFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 43},
    {Kind::CommandButton, "Command11", 1680, 300, 1335, 500, "Investigations", kButtonFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 53},
    {Kind::CommandButton, "Command6", 3360, 300, 1335, 500, "Aphakic Glasses", kButtonFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 44},
    {Kind::CommandButton, "Command7", 5040, 300, 1335, 500, "Contact Lense", kButtonFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 45},
    {Kind::CommandButton, "Command10", 6600, 300, 1335, 500, "IOL", kButtonFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 48},
    {Kind::CommandButton, "Command8", 8160, 300, 1335, 500, "Anti Amblyopia Rx", kButtonFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 46},
    {Kind::CommandButton, "Command9", 9840, 300, 1335, 500, "Quit", kQuitFont, toolkit::kDefaultColour, toolkit::kDefaultColour, 47},
};

// Turns a class into a click handler. The captured class picks what OpenWindow shows, and the
// clicked window passed in is ignored.
toolkit::Handler Opens(WindowClass windowClass) {
  return [windowClass](toolkit::Window&) { OpenWindow(windowClass); };
}

}  // namespace

void BuildNavigationBar(toolkit::Window& main) {
  toolkit::BuildControls(main, main, kBar);
  // Frame11 must already exist, so this call has to follow the kBar build. The buttons' left and
  // top are relative to the frame, not to Main.
  toolkit::BuildControls(main, main.Get<toolkit::Frame>("Frame11"), kButtons);

  main.OnClick("Command5", Opens(WindowClass::Couns));
  main.OnClick("Command11", Opens(WindowClass::Invest));
  main.OnClick("Command6", Opens(WindowClass::Aphakia));
  main.OnClick("Command7", Opens(WindowClass::Contact));
  main.OnClick("Command8", Opens(WindowClass::Ambly));
  // Iol is shown before Main goes, so one window stays open throughout.
  main.OnClick("Command10", [](toolkit::Window&) {
    OpenWindow(WindowClass::Iol);
    UnloadWindow(WindowClass::Main);
  });
  // "Quit" never returns to Main: QuitProgram unloads Main and then ends the program with code 0.
  main.OnClick("Command9", [](toolkit::Window&) { QuitProgram(); });
}

}  // namespace app

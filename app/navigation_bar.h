// Main's light-green bar of seven buttons: the guidance windows, "IOL" in place of Main, "Quit".
#pragma once

#include "toolkit/window.h"

namespace app {

void BuildNavigationBar(toolkit::Window& main);

}  // namespace app

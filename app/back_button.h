// The "Back" of every guidance window: show Main, then unload the button's own window.
#pragma once

#include "app/window_set.h"
#include "toolkit/window.h"

namespace app {

// Builds the window's "Back", the topmost control of its window, and binds it.
void BuildBackButton(toolkit::Window& window, WindowClass windowClass);

}  // namespace app

// The four coloured bands that edge every window: title, sides and the footer's credit line.
#pragma once

#include <string_view>

#include "app/window_set.h"
#include "toolkit/window.h"

namespace app {

inline constexpr std::string_view kCreditLine = "Paediatric cataract planning aid";

// Builds the bands of the window's class; they lie below everything built after them.
void BuildStandardFrame(toolkit::Window& window, WindowClass windowClass);

}  // namespace app

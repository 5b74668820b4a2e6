// The surgical-plan advisor: Main's left panel, its age and eye options, "Enter" and "Reset".
#pragma once

#include "toolkit/window.h"

namespace calculators {

// Builds Frame1 and all it holds into Main and binds its handlers.
void BuildAdvisorPanel(toolkit::Window& main);

}  // namespace calculators

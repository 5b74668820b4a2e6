// The lens power calculator: Main's right panel, the method choice and its two panels, the
// SRK II power with the age under-correction and the power from the axial length alone.
#pragma once

#include "toolkit/window.h"

namespace calculators {

// Builds Frame4 and all it holds into Main, binds its handlers and Main's Load handler.
void BuildLensPowerPanel(toolkit::Window& main);

}  // namespace calculators

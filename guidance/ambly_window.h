// The anti-amblyopia window's one operation: showing the occlusion regimen of an age option.
#pragma once

#include "guidance/occlusion_regimen.h"
#include "toolkit/window.h"

namespace guidance {

// Writes the better eye's caption into Label1, then the worse eye's into Label2. Reads nothing
// and changes nothing else, not even the selection.
void ShowOcclusionRegimen(toolkit::Window& ambly, const OcclusionRegimenRow& row);

}  // namespace guidance

// What the six guidance windows hold inside their frame, besides "Back".
#pragma once

#include "toolkit/window.h"

namespace guidance {

void BuildCounsellingContent(toolkit::Window& couns);
void BuildInvestigationsContent(toolkit::Window& invest);
void BuildAphakicGlassesContent(toolkit::Window& aphakia);
void BuildContactLensContent(toolkit::Window& contact);
void BuildIntraocularLensContent(toolkit::Window& iol);
void BuildAntiAmblyopiaContent(toolkit::Window& ambly);

}  // namespace guidance

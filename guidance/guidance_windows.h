// What the six guidance windows hold inside their frame, besides "Back": a captioned frame with
// its fixed text on five of them, the age options and the occlusion regimen on Ambly.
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

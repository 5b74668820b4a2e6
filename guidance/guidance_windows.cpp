/*
 * Gives each of the six content builders an empty body that leaves the window it is given
 * unchanged.
 */
#include "guidance/guidance_windows.h"

namespace guidance {

void BuildCounsellingContent(toolkit::Window&) {}
void BuildInvestigationsContent(toolkit::Window&) {}
void BuildAphakicGlassesContent(toolkit::Window&) {}
void BuildContactLensContent(toolkit::Window&) {}
void BuildIntraocularLensContent(toolkit::Window&) {}
void BuildAntiAmblyopiaContent(toolkit::Window&) {}

}  // namespace guidance

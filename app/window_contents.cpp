/*
 * Fills the registry of content builders that window_set runs, in the order added, at each load.
 * Every class gets the standard frame first, then its own panels or guidance content, then, for
 * every class but Main, its "Back". Clearing the registry first means a second call starts over
 * instead of adding builders that would run twice per load.
 */
#include "app/window_contents.h"

#include "app/back_button.h"
#include "app/navigation_bar.h"
#include "app/standard_frame.h"
#include "app/window_set.h"
#include "calculators/advisor_panel.h"
#include "calculators/lens_power_panel.h"
#include "guidance/guidance_windows.h"

namespace app {

namespace {

// A plain function pointer, wrapped in a ContentBuilder. The three Main builders below therefore
// run in the order they are added.
void Add(WindowClass windowClass, void (*build)(toolkit::Window&)) {
  AddWindowContent(windowClass, build);
}

}  // namespace

void RegisterWindowContents() {
  ClearWindowContents();
  // Built bottom first: the bands lie below everything, "Back" above everything.
  for (WindowClass windowClass : kAllWindowClasses) {
    AddWindowContent(windowClass, [windowClass](toolkit::Window& window) {
      BuildStandardFrame(window, windowClass);
    });
  }
  Add(WindowClass::Main, BuildNavigationBar);
  Add(WindowClass::Main, calculators::BuildAdvisorPanel);
  Add(WindowClass::Main, calculators::BuildLensPowerPanel);
  Add(WindowClass::Couns, guidance::BuildCounsellingContent);
  Add(WindowClass::Invest, guidance::BuildInvestigationsContent);
  Add(WindowClass::Aphakia, guidance::BuildAphakicGlassesContent);
  Add(WindowClass::Contact, guidance::BuildContactLensContent);
  Add(WindowClass::Iol, guidance::BuildIntraocularLensContent);
  Add(WindowClass::Ambly, guidance::BuildAntiAmblyopiaContent);
  // Main is skipped because the back-button table has no Main row, so BuildBackButton would throw
  // for it.
  for (WindowClass windowClass : kAllWindowClasses) {
    if (windowClass == WindowClass::Main) continue;
    AddWindowContent(windowClass, [windowClass](toolkit::Window& window) {
      BuildBackButton(window, windowClass);
    });
  }
}

}  // namespace app

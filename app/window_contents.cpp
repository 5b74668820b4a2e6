#include "app/window_contents.h"

#include "app/window_set.h"
#include "calculators/advisor_panel.h"
#include "calculators/lens_power_panel.h"
#include "guidance/guidance_windows.h"

namespace app {

void RegisterWindowContents() {
  ClearWindowContents();
  AddWindowContent(WindowClass::Main, calculators::BuildAdvisorPanel);
  AddWindowContent(WindowClass::Main, calculators::BuildLensPowerPanel);
  AddWindowContent(WindowClass::Couns, guidance::BuildCounsellingContent);
  AddWindowContent(WindowClass::Invest, guidance::BuildInvestigationsContent);
  AddWindowContent(WindowClass::Aphakia, guidance::BuildAphakicGlassesContent);
  AddWindowContent(WindowClass::Contact, guidance::BuildContactLensContent);
  AddWindowContent(WindowClass::Iol, guidance::BuildIntraocularLensContent);
  AddWindowContent(WindowClass::Ambly, guidance::BuildAntiAmblyopiaContent);
}

}  // namespace app

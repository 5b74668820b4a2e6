#include "calculators/lens_power_panel.h"

namespace calculators {

void BuildLensPowerPanel(toolkit::Window&) {}

}  // namespace calculators

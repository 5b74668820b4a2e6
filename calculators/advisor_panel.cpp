#include "calculators/advisor_panel.h"

namespace calculators {

void BuildAdvisorPanel(toolkit::Window&) {}

}  // namespace calculators

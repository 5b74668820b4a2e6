// The surgical-plan advisor: Main's left panel, its age and eye options, "Enter" and "Reset".
#pragma once

#include <optional>

#include "rules/surgical_plan_table.h"
#include "toolkit/window.h"

namespace calculators {

// Builds Frame1 and all it holds into Main and binds its handlers.
void BuildAdvisorPanel(toolkit::Window& main);

// The age group of the whole of Main as the user has selected it now (Option1..Option3);
// none only if no age option is selected, which the panel never reaches.
std::optional<rules::AgeGroup> SelectedAgeGroup(const toolkit::Window& main);

}  // namespace calculators

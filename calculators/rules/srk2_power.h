// The SRK II regression power of an intraocular lens, and its under-correction for the
// child's age group.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/surgical_plan_table.h"

namespace rules {

// P = (a - (k2 + k1) x 0.45) - L x 2.5, one rounded double operation at a time in that
// order: a is the corrected A constant, k1 and k2 the keratometry readings in dioptres,
// L the axial length in mm.
double ComputeSrkIIPower(double a, double k1, double k2, double axialLength);

// The power text after the age group's under-correction: 20 % less below two years, 10 %
// less from two to eight, the text itself above eight, nothing without an age group. It
// starts from the number the text shows (ReadStrictNumber), and throws NumberTextError
// when the text is not one; the text itself is never read above eight or without a group.
std::optional<std::string> ApplyAgeUnderCorrection(std::string_view powerText,
                                                   std::optional<AgeGroup> age);

}  // namespace rules

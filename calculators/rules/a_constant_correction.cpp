#include "rules/a_constant_correction.h"

#include <cmath>
#include <cstdint>

#include "rules/number_text.h"

namespace rules {

double AConstantCorrection(double lengthMm) {
  if (lengthMm < 20) {
    return 3;
  }
  if (lengthMm <= 21) {
    return 2;
  }
  if (lengthMm <= 22) {
    return 1;
  }
  if (lengthMm <= 24.5) {
    return 0;
  }
  return -0.5;
}

std::string AConstantCorrectionText(double lengthMm) {
  const double correction = AConstantCorrection(lengthMm);
  // The whole corrections are small integers and take the whole-number form; only -0.5
  // needs the double form.
  if (correction == std::trunc(correction)) {
    return WriteNumber(static_cast<std::int16_t>(correction));
  }
  return WriteNumber(correction);
}

}  // namespace rules

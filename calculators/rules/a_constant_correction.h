// The correction of the lens's A constant by the band of the eye's axial length, which the
// SRK II power starts from.
#pragma once

#include <string>

namespace rules {

// 3 below 20 mm, 2 up to 21, 1 up to 22, 0 up to 24.5, -0.5 above; each band holds its
// upper bound. NaN, which no length text reads as, falls in the last band (-0.5).
double AConstantCorrection(double lengthMm);

// The correction as it is written into its box: "3", "2", "1", "0" or "-0.5".
std::string AConstantCorrectionText(double lengthMm);

}  // namespace rules

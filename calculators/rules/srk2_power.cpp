#include "rules/srk2_power.h"

#include "rules/number_text.h"

namespace rules {

// Each step is its own statement so that the order of the roundings stays visible; the
// build forbids fusing a product into the next sum.
double ComputeSrkIIPower(double a, double k1, double k2, double axialLength) {
  const double keratometrySum = k2 + k1;
  const double keratometryTerm = keratometrySum * 0.45;
  const double difference = a - keratometryTerm;
  const double lengthTerm = axialLength * 2.5;
  return difference - lengthTerm;
}

namespace {

std::string UnderCorrect(std::string_view powerText, double fraction) {
  const double power = ReadStrictNumber(powerText);
  const double cut = power * fraction;
  return WriteNumber(power - cut);
}

}  // namespace

std::optional<std::string> ApplyAgeUnderCorrection(std::string_view powerText,
                                                   std::optional<AgeGroup> age) {
  if (!age) {
    return std::nullopt;
  }
  switch (*age) {
    case AgeGroup::Below2Years:
      return UnderCorrect(powerText, 0.2);
    case AgeGroup::From2To8Years:
      return UnderCorrect(powerText, 0.1);
    case AgeGroup::Over8Years:
      return std::string(powerText);
  }
  return std::nullopt;
}

}  // namespace rules

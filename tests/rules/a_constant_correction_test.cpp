/*
 * Checks AConstantCorrection and its text on lengths as the boxes read them, each case pinning one
 * band edge. Below 20 gives 3, 20 to 21 gives 2, past 21 to 22 gives 1, past 22 to 24.5 gives 0,
 * and past 24.5 gives -0.5. Text with no number reads as 0 and lands in the first band, as do
 * negative lengths and minus infinity; infinity and NaN land in the last.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "rules/a_constant_correction.h"
#include "rules/number_text.h"

namespace rules_test {
namespace {

struct BandCase {
  const char* name;
  double length;
  double correction;
  const char* text;
  const char* correctedDesignA;  // 118.5 plus the correction
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// Lengths as typed, read as the boxes read them.
const std::vector<BandCase> kBandCases = {
    {"19.99 is below 20", rules::ReadLeadingNumber("19.99"), 3, "3", "121.5"},
    {"20 is the first of 2", rules::ReadLeadingNumber("20"), 2, "2", "120.5"},
    {"21 is the last of 2", rules::ReadLeadingNumber("21"), 2, "2", "120.5"},
    {"21.001 is the first of 1", rules::ReadLeadingNumber("21.001"), 1, "1", "119.5"},
    {"22 is the last of 1", rules::ReadLeadingNumber("22"), 1, "1", "119.5"},
    {"22.001 is the first of 0", rules::ReadLeadingNumber("22.001"), 0, "0", "118.5"},
    {"24.5 is the last of 0", rules::ReadLeadingNumber("24.5"), 0, "0", "118.5"},
    {"24.501 is the first of -0.5", rules::ReadLeadingNumber("24.501"), -0.5, "-0.5", "118"},
    {"negative length -5", rules::ReadLeadingNumber("-5"), 3, "3", "121.5"},
    {"text without a number", rules::ReadLeadingNumber("abc"), 3, "3", "121.5"},
    {"emptied box", rules::ReadLeadingNumber(""), 3, "3", "121.5"},
    {"overflowing length", kInf, -0.5, "-0.5", "118"},
    {"overflowing negative length", -kInf, 3, "3", "121.5"},
    {"NaN falls in the last band", std::nan(""), -0.5, "-0.5", "118"},
};

TEST(AConstantCorrection, Bands) {
  const double designA = rules::ReadLeadingNumber("118.5");
  for (const BandCase& c : kBandCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.correction, rules::AConstantCorrection(c.length));
    const std::string text = rules::AConstantCorrectionText(c.length);
    EXPECT_EQ(c.text, text);
    // The text must read back to the same step: "-0.5" added to 118.5 gives 118, which is written
    // "118".
    EXPECT_EQ(c.correctedDesignA,
              rules::WriteNumber(designA + rules::ReadLeadingNumber(text)));
  }
}

}  // namespace
}  // namespace rules_test

/*
 * Checks AxialLengthPowerText on lengths as typed and read by ReadLeadingNumber. 17 up to 18 gives
 * +25 D, 18 up to 19 gives +24 D, 19 up to 20 gives +23 D, 20 up to 21 gives +21 D, and 21 up to
 * the double read from "21.99" gives +19 D. Anything else, including text that reads as 0, gives
 * the range message.
 */
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "rules/axial_length_power_table.h"
#include "rules/number_text.h"

namespace rules_test {
namespace {

constexpr std::string_view kRange = "This formula is for axial length 17 to 21 mm only";

struct LengthCase {
  const char* typed;  // the text of the box
  std::string_view expected;
};

const std::vector<LengthCase> kLengthCases = {
    {"00", kRange},       {"", kRange},         {"abc", kRange},      {"-5", kRange},
    {"16.99", kRange},    {"17", "+ 25 D"},     {"17.99", "+ 25 D"},  {"17.995", "+ 25 D"},
    {"18", "+ 24 D"},     {"18.5", "+ 24 D"},   {"19", "+ 23 D"},     {"19.999", "+ 23 D"},
    {"20", "+ 21 D"},     {"20.995", "+ 21 D"}, {"21", "+ 19 D"},     {"21.5mm", "+ 19 D"},
    {"21.99", "+ 19 D"},  {"21.995", kRange},   {"21.991", kRange},   {"22", kRange},
    {"30", kRange},
};

TEST(AxialLengthPowerTable, TypedLengths) {
  for (const LengthCase& c : kLengthCases) {
    SCOPED_TRACE(std::string("length text \"") + c.typed + "\"");
    EXPECT_EQ(c.expected, rules::AxialLengthPowerText(rules::ReadLeadingNumber(c.typed)));
  }
}

TEST(AxialLengthPowerTable, LengthsBeyondReason) {
  EXPECT_EQ(kRange, rules::AxialLengthPowerText(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(kRange, rules::AxialLengthPowerText(-std::numeric_limits<double>::infinity()));
  EXPECT_EQ(kRange, rules::AxialLengthPowerText(std::nan("")));
}

TEST(AxialLengthPowerTable, NeighboursOfTheBounds) {
  const double last = rules::ReadLeadingNumber("21.99");
  EXPECT_EQ("+ 19 D", rules::AxialLengthPowerText(last));
  // nextafter moves by one double: the neighbour above 21.99 is already out, the one below 17 is
  // out, and the one below 21 still falls in the +21 D band.
  EXPECT_EQ(kRange, rules::AxialLengthPowerText(std::nextafter(last, 100.0)));
  EXPECT_EQ(kRange, rules::AxialLengthPowerText(std::nextafter(17.0, 0.0)));
  EXPECT_EQ("+ 21 D", rules::AxialLengthPowerText(std::nextafter(21.0, 0.0)));
  EXPECT_EQ(kRange, rules::kAxialLengthRangeText);
}

}  // namespace
}  // namespace rules_test

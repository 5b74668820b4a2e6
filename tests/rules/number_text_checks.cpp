/*
 * Holds number-text checks for tests to call: tables of texts for ReadLeadingNumber and
 * ReadStrictNumber, values for WriteNumber, a bit-exact double comparison and seeded random round
 * trips. CheckNumberTextCases runs the tables. TestSeed gives a seed, RandomDoubles turns it into
 * finite values, and RunRoundTrips writes each value and reads it back with both readers, leaving
 * the comparison to the caller. The seed is printed so a failing random run can be repeated.
 */
#include "number_text_checks.h"

#include <bit>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include "rules/number_text.h"

namespace rules_test {

using namespace std::string_view_literals;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// One text, read by both readers. strict is nullopt where ReadStrictNumber must refuse it.
struct ReadCase {
  std::string name;
  std::string text;
  double leading;
  std::optional<double> strict;
};

std::vector<ReadCase> ReadCases() {
  // A million sevens overflow as a whole number; after "0." they give the double nearest 7/9.
  const std::string million(1'000'000, '7');
  // "0." followed by 323 zeros and a 5 is 5e-324, the smallest subnormal; with 2 in place of the 5
  // it is below half of that and reads as 0.
  return {
      {"empty text", "", 0.0, std::nullopt},
      {"design text Text1", "Text1", 0.0, std::nullopt},
      {"design text 00", "00", 0.0, 0.0},
      {"21 with a trailing point", "21.", 21.0, 21.0},
      {"23mm", "23mm", 23.0, std::nullopt},
      {"118.5", "118.5", 118.5, 118.5},
      {"-0.5", "-0.5", -0.5, -0.5},
      {"-0 keeps its sign", "-0", -0.0, -0.0},
      {"point first", ".5", 0.5, 0.5},
      {"minus point first", "-.5", -0.5, -0.5},
      {"5 with a trailing point", "5.", 5.0, 5.0},
      {"leading and trailing zeros", "000123.4500", 123.45, 123.45},
      {"21.99 is the nearest double", "21.99", 21.99, 21.99},
      {"0.1 is the nearest double", "0.1", 0.1, 0.1},
      {"21.85 is the nearest double", "21.85", 21.85, 21.85},
      {"lone minus", "-", 0.0, std::nullopt},
      {"lone point", ".", 0.0, std::nullopt},
      {"minus point", "-.", 0.0, std::nullopt},
      {"two minus signs", "--1", 0.0, std::nullopt},
      {"plus sign is not read", "+1", 0.0, std::nullopt},
      {"blank after minus", "- 1", 0.0, std::nullopt},
      {"exponent is not read", "1e5", 1.0, std::nullopt},
      {"second point ends it", "1.2.3", 1.2, std::nullopt},
      {"minus inside ends it", "12-3", 12.0, std::nullopt},
      {"comma is not a decimal point", "1,5", 1.0, std::nullopt},
      {"hexadecimal is not read", "0x1A", 0.0, std::nullopt},
      {"leading blanks are skipped", "  7.25", 7.25, std::nullopt},
      {"leading tab is skipped", "\t-3", -3.0, std::nullopt},
      {"blank only", " ", 0.0, std::nullopt},
      {"trailing blank", "1 ", 1.0, std::nullopt},
      {"newline is not a blank", "\n5", 0.0, std::nullopt},
      {"inf is not a number", "inf", 0.0, std::nullopt},
      {"nan is not a number", "nan", 0.0, std::nullopt},
      {"out-of-range text", std::string(rules::kOutOfRangeText), 0.0, kInf},
      {"out-of-range text in lower case", "out of range", 0.0, std::nullopt},
      {"out-of-range text with a blank", std::string(rules::kOutOfRangeText) + " ", 0.0,
       std::nullopt},
      {"NUL after digits", std::string("5\0 9", 4), 5.0, std::nullopt},
      {"NUL first", std::string("\0" "5", 2), 0.0, std::nullopt},
      {"UTF-8 Arabic-Indic digit", "\xD9\xA3", 0.0, std::nullopt},
      {"UTF-8 after digits", "12\xC2\xBD", 12.0, std::nullopt},
      {"invalid UTF-8 bytes", "\xFF\xFE" "1", 0.0, std::nullopt},
      {"smallest subnormal", "0." + Repeat('0', 323) + "5", 5e-324, 5e-324},
      {"largest double written out", "179769313486231570" + Repeat('0', 291),
       DBL_MAX, DBL_MAX},
      {"1e308 written out", "1" + Repeat('0', 308), 1e308, 1e308},
      {"the largest double as written reads back as the largest double",
       "179769313486232" + Repeat('0', 294), DBL_MAX, DBL_MAX},
      {"minus the largest double as written", "-179769313486232" + Repeat('0', 294), -DBL_MAX,
       -DBL_MAX},
      {"past the largest double's written text overflows", "1797693134862325" + Repeat('0', 293),
       kInf, kInf},
      {"400 digits overflow", Repeat('9', 400), kInf, kInf},
      {"minus 400 digits overflow", "-" + Repeat('9', 400), -kInf, -kInf},
      {"400 leading fractional zeros underflow", "0." + Repeat('0', 400) + "1", 0.0, 0.0},
      {"minus 400 leading fractional zeros underflow", "-0." + Repeat('0', 400) + "1", -0.0,
       -0.0},
      {"below half the smallest subnormal underflows", "0." + Repeat('0', 323) + "2", 0.0, 0.0},
      {"400 zeros before 1.5 are no overflow", Repeat('0', 400) + "1.5", 1.5, 1.5},
      {"overflow then letters", Repeat('9', 400) + "abc", kInf, std::nullopt},
      {"a million digits", million, kInf, kInf},
      {"a million digits after a point", "0." + million, 7.0 / 9.0, 7.0 / 9.0},
      {"a million zeros then 1", "0." + Repeat('0', 1'000'000) + "1", 0.0, 0.0},
      {"a million digits then NUL", million + std::string(1, '\0'), kInf, std::nullopt},
  };
}

struct WriteCase {
  std::string name;
  double value;
  std::string expected;
};

// WriteNumber keeps 15 significant digits, drops trailing zeros and a bare point, never uses an
// exponent, writes -0 as "0", and writes any infinity or NaN as the out-of-range text. For
// example, 21.849999999999994 rounds to 21.8500000000000 and loses its zeros, giving "21.85".
std::vector<WriteCase> WriteCases() {
  return {
      {"SRK II power 21.849999999999994", 21.849999999999994, "21.85"},
      {"under-correction 21.85 - 21.85 x 0.1", 21.85 - 21.85 * 0.1, "19.665"},
      {"3.8499999999999943 keeps its 15 digits", 3.8499999999999943, "3.84999999999999"},
      {"-0.5", -0.5, "-0.5"},
      {"118", 118.0, "118"},
      {"121.5", 121.5, "121.5"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"0.1", 0.1, "0.1"},
      {"one third", 1.0 / 3.0, "0.333333333333333"},
      {"two thirds rounds up", 2.0 / 3.0, "0.666666666666667"},
      {"minus two thirds", -2.0 / 3.0, "-0.666666666666667"},
      {"rounds up to a whole number", 0.99999999999999995, "1"},
      {"rounds up across the point", 9.9999999999999995, "10"},
      {"1e-5 without exponent", 1e-5, "0.00001"},
      {"1e-20 without exponent", 1e-20, "0.00000000000000000001"},
      {"1e15 without exponent", 1e15, "1000000000000000"},
      {"more than 15 digits are rounded", 123456789012345678.0, "123456789012346000"},
      {"15 digits with a fraction", 12345678901234.5, "12345678901234.5"},
      {"16th digit rounds the whole part", 123456789012345.6, "123456789012346"},
      {"1e300 without exponent", 1e300, "1" + Repeat('0', 300)},
      {"largest double", DBL_MAX, "179769313486232" + Repeat('0', 294)},
      {"most negative double", -DBL_MAX, "-179769313486232" + Repeat('0', 294)},
      {"smallest subnormal", 5e-324, "0." + Repeat('0', 323) + "494065645841247"},
      {"infinity", kInf, std::string(rules::kOutOfRangeText)},
      {"minus infinity", -kInf, std::string(rules::kOutOfRangeText)},
      {"NaN", kNaN, std::string(rules::kOutOfRangeText)},
  };
}

}  // namespace

::testing::AssertionResult SameDouble(double expected, double actual) {
  // Bit patterns are compared, so 0.0 and -0.0 differ and a NaN matches one with the same bits; ==
  // would answer the other way in both cases.
  const auto expectedBits = std::bit_cast<std::uint64_t>(expected);
  const auto actualBits = std::bit_cast<std::uint64_t>(actual);
  if (expectedBits == actualBits) {
    return ::testing::AssertionSuccess();
  }
  char message[160];
  // The message shows both values to 17 digits, enough to tell any two doubles apart, together
  // with their hex bits.
  std::snprintf(message, sizeof message, "expected %.17g (0x%016" PRIx64 "), got %.17g (0x%016" PRIx64 ")",
                expected, expectedBits, actual, actualBits);
  return ::testing::AssertionFailure() << message;
}

std::uint64_t TestSeed() {
  std::uint64_t seed = 0;
  // An empty variable counts as unset. The value is read in base 10, and text with no leading
  // digits gives 0 from strtoull, which is used as the seed like any other.
  if (const char* fixed = std::getenv("MARVANE_TEST_SEED"); fixed != nullptr && *fixed != '\0') {
    seed = std::strtoull(fixed, nullptr, 10);
  } else {
    std::random_device device;
    // Two draws are joined into one 64-bit seed, one of them shifted into the high 32 bits.
    seed = (static_cast<std::uint64_t>(device()) << 32) | device();
  }
  std::cout << "[   SEED   ] " << seed << " (set MARVANE_TEST_SEED to repeat)\n";
  return seed;
}

void CheckNumberTextCases() {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE("read case: " + c.name);
    // Expected values are compared bit for bit, so "-0" must give -0.0 and not 0.0.
    EXPECT_TRUE(SameDouble(c.leading, rules::ReadLeadingNumber(c.text)));
    if (c.strict) {
      EXPECT_TRUE(SameDouble(*c.strict, rules::ReadStrictNumber(c.text)));
    } else {
      // A refused text must throw NumberTextError; a returned value or another exception type
      // fails.
      EXPECT_THROW(rules::ReadStrictNumber(c.text), rules::NumberTextError);
    }
  }
  for (const WriteCase& c : WriteCases()) {
    SCOPED_TRACE("write case: " + c.name);
    EXPECT_EQ(c.expected, rules::WriteNumber(c.value));
  }
  struct WholeCase {
    std::int16_t value;
    std::string_view expected;
  };
  // Includes both int16 extremes, -32768 and 32767.
  for (const WholeCase& c : {WholeCase{0, "0"}, WholeCase{3, "3"}, WholeCase{-5, "-5"},
                             WholeCase{32767, "32767"}, WholeCase{-32768, "-32768"}}) {
    EXPECT_EQ(c.expected, rules::WriteNumber(c.value)) << "whole number " << c.value;
  }
}

// Draws count finite values from mt19937_64, with each of the four kinds equally likely. Raw bit
// patterns that are infinite or NaN are dropped and drawn again, so the result always holds
// exactly count values. The same seed gives the same values with the same standard library.
std::vector<double> RandomDoubles(std::uint64_t seed, std::size_t count) {
  std::mt19937_64 engine(seed);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_real_distribution<double> everyday(-200.0, 200.0);
  std::uniform_int_distribution<int> hundredths(-50000, 50000);
  std::uniform_int_distribution<int> shift(-30, 30);
  std::vector<double> values;
  values.reserve(count);
  while (values.size() < count) {
    double value = 0;
    switch (kind(engine)) {
      case 0:  // any finite double: every binade, subnormals included
        value = std::bit_cast<double>(engine());
        break;
      case 1:
        value = everyday(engine);
        break;
      case 2:  // the decimals a user types, after some arithmetic
        // -50000 to 50000 hundredths is -500.00 to 500.00, then scaled by 0.9: for example, 12345
        // gives 123.45 × 0.9, about 111.105.
        value = hundredths(engine) / 100.0 * 0.9;
        break;
      default:
        // Scales an everyday value by 2 to a power from -30 to 30: 100 shifted by 10 becomes
        // 102400.
        value = std::ldexp(everyday(engine), shift(engine));
        break;
    }
    if (std::isfinite(value)) {
      values.push_back(value);
    }
  }
  return values;
}

std::vector<RoundTrip> RunRoundTrips(const std::vector<double>& values) {
  std::vector<RoundTrip> trips;
  trips.reserve(values.size());
  for (const double value : values) {
    RoundTrip trip;
    trip.value = value;
    trip.written = rules::WriteNumber(value);
    // ReadStrictNumber throws NumberTextError when the written text is not one it accepts. That
    // exception leaves RunRoundTrips, and no further trips are made.
    trip.readStrict = rules::ReadStrictNumber(trip.written);
    trip.readLeading = rules::ReadLeadingNumber(trip.written);
    trips.push_back(std::move(trip));
  }
  return trips;
}

}  // namespace rules_test

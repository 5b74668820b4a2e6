/*
 * Tests the number conversions of rules against the C library under the "C" locale, with printf
 * and strtod as the reference writer and reader and regular expressions as the grammar the readers
 * accept. One test runs the shared literal cases, one round-trips random doubles, one feeds random
 * texts to both readers, and one pins the strict reader's error message. Each randomised test
 * prints its seed and stops after ten failures.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "number_text_checks.h"
#include "tests/fuzz/number_text_properties.h"
#include "rules/number_text.h"

namespace rules_test {
namespace {

TEST(NumberText, LiteralCases) { CheckNumberTextCases(); }

TEST(NumberText, RandomDoublesRoundTrip) {
  // strtod follows LC_NUMERIC, so it can serve as the reference only while that is "C".
  ASSERT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr)) << "printf and strtod are the reference";
  const std::uint64_t seed = TestSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  int failures = 0;
  for (const RoundTrip& trip : RunRoundTrips(RandomDoubles(seed, 100'000))) {
    char value[40];
    // Seventeen significant digits tell any two doubles apart, so the message shows the exact
    // value.
    std::snprintf(value, sizeof value, "%.17g", trip.value);
    // The double nearest the written text. Both readers must give exactly this value, and writing
    // what was read must give the same text again.
    const double nearest = std::strtod(trip.written.c_str(), nullptr);
    // The written form and its 15-digit rounding are judged as the fuzzer judges them.
    const std::string writtenFault = number_text_fuzz::WrittenTextFault(trip.value, trip.written);
    const bool ok = writtenFault.empty() && SameDouble(nearest, trip.readStrict) &&
                    SameDouble(nearest, trip.readLeading) &&
                    rules::WriteNumber(trip.readStrict) == trip.written;
    if (!ok) {
      ADD_FAILURE() << writtenFault << " value " << value << " written \"" << trip.written << "\" read back strict "
                    << trip.readStrict << ", leading " << trip.readLeading << ", nearest "
                    << nearest;
      if (++failures == 10) {
        break;
      }
    }
  }
}

// Random texts against the grammar, with strtod as the reference reader (the texts are too
// short to leave the range of a double).
TEST(NumberText, RandomTextsFollowTheGrammar) {
  ASSERT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr)) << "strtod is the reference";
  const std::uint64_t seed = TestSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  // A leading number is blanks or tabs, an optional minus, then either digits with an optional
  // point or a point followed by digits; there is no plus and no exponent. Group 1 leaves out the
  // blanks, so "  -12.5e3" gives "-12.5" and so -12.5, while "." or "-" alone matches nothing and
  // expects 0.
  const std::regex leadingNumber(R"([ \t]*(-?([0-9]+\.?[0-9]*|\.[0-9]+)))");
  // The whole text must be such a number with nothing around it, so "12 " is refused.
  const std::regex wholeNumber(R"(-?([0-9]+\.?[0-9]*|\.[0-9]+))");
  // Digits appear four times so that most texts contain numbers. The rest are signs, points,
  // blanks, line ends, exponent letters, a comma, letters and two bytes outside ASCII.
  static constexpr char kAlphabet[] = "0123456789012345678901234567890123456789--..  \t\n+eE,xa\xFF\xC3";
  std::mt19937_64 engine(seed);
  std::uniform_int_distribution<std::size_t> length(0, 24);
  // The top index picks the array's terminating NUL, so texts can contain a NUL character, which
  // neither pattern matches.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 1);  // the NUL too

  int failures = 0;
  for (int round = 0; round < 20'000 && failures < 10; ++round) {
    std::string text(length(engine), ' ');
    for (char& c : text) {
      c = kAlphabet[pick(engine)];
    }
    std::smatch match;
    const double expectedLeading =
        std::regex_search(text, match, leadingNumber, std::regex_constants::match_continuous)
            ? std::strtod(match[1].str().c_str(), nullptr)
            : 0.0;
    const bool strictReads = std::regex_match(text, wholeNumber);

    const auto leading = SameDouble(expectedLeading, rules::ReadLeadingNumber(text));
    bool strictOk = false;
    // The strict reader must either agree with strtod on a text the grammar accepts or throw
    // NumberTextError on a text it refuses.
    try {
      const double strict = rules::ReadStrictNumber(text);
      strictOk = strictReads && SameDouble(std::strtod(text.c_str(), nullptr), strict);
    } catch (const rules::NumberTextError&) {
      strictOk = !strictReads;
    }
    if (!leading || !strictOk) {
      std::string shown;
      // Printable ASCII is shown as it is and every other byte as \xNN, so that control and high
      // bytes stay visible in the message.
      for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
          shown.push_back(static_cast<char>(c));
        } else {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          shown += hex;
        }
      }
      ADD_FAILURE() << "text \"" << shown << "\": leading " << leading.message()
                    << ", strict " << (strictOk ? "ok" : "wrong");
      ++failures;
    }
  }
}

TEST(NumberText, StrictReadingErrorSaysTypeMismatch) {
  try {
    rules::ReadStrictNumber("12a");
    FAIL() << "no error";
  } catch (const rules::NumberTextError& error) {
    EXPECT_STREQ("Type mismatch", error.what());
  }
}

}  // namespace
}  // namespace rules_test

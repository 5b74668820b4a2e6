/*
 * Tests the SRK II lens power and the texts built on it: the A constant corrected by axial length,
 * the power written as text, and the age under-correction applied to that text. A table of boxes,
 * as a surgeon would fill them, is read through ReadLeadingNumber, so empty or wordy boxes count
 * as 0, and every result is compared as written text. Further tests pin one result bit for bit,
 * show that the under-correction starts from the shown text, and cover texts that are not numbers
 * and entries too large for a double.
 */
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/a_constant_correction.h"
#include "rules/number_text.h"
#include "rules/srk2_power.h"

namespace rules_test {
namespace {

using rules::AgeGroup;

// 21.849999999999994 written to 15 significant digits rounds up to "21.85". The bit pattern pins
// the double itself.
TEST(SrkIIPower, FirstExampleBitForBit) {
  const double power = rules::ComputeSrkIIPower(118.5, 43, 44, 23);
  EXPECT_EQ(21.849999999999994, power);
  EXPECT_EQ(std::uint64_t{0x4035D99999999998}, std::bit_cast<std::uint64_t>(power));
  EXPECT_EQ("21.85", rules::WriteNumber(power));
}

// The texts in the boxes, the power shown and its under-correction for each age group, as
// a surgeon sees them. a2 is the correction that the axial length gives; nullopt where the
// boxes still hold their design text.
struct PowerCase {
  const char* name;
  const char* axl;
  const char* k1;
  const char* k2;
  std::optional<const char*> a2;
  const char* aa;
  const char* power;
  const char* below2Years;
  const char* from2To8Years;
  const char* over8Years;
};

constexpr const char* kDesignA = "118.5";

// The expected powers fit A − 2.5·length − 0.9·(K1+K2)/2, for example 118.5 − 57.5 − 39.15 =
// 21.85. The under-corrections are 80% below 2 years and 90% from 2 to 8, and over 8 the power is
// unchanged. Empty boxes read as 0, so no length leaves 121.5 and no K leaves 118.5 − 57.5 = 61.
// "Text1" has no leading number and also reads as 0. Length 30 gives a value just below 3.85,
// whose 15-digit form keeps the nines.
const std::vector<PowerCase> kPowerCases = {
    {"length 23, K 43/44", "23", "43", "44", "0", "118.5", "21.85", "17.48", "19.665", "21.85"},
    {"length 19.5, K 45/46", "19.5", "45", "46", "3", "121.5", "31.8", "25.44", "28.62", "31.8"},
    {"length 21, K 44/44", "21", "44", "44", "2", "120.5", "28.4", "22.72", "25.56", "28.4"},
    {"length 25, K 41/42", "25", "41", "42", "-0.5", "118", "18.15", "14.52", "16.335", "18.15"},
    {"length emptied by the focus", "", "00", "00", "3", "121.5", "121.5", "97.2", "109.35",
     "121.5"},
    {"K boxes emptied", "23", "", "", "0", "118.5", "61", "48.8", "54.9", "61"},
    {"negative power", "35", "45", "45", "-0.5", "118", "-10", "-8", "-9", "-10"},
    {"under-correction from the shown 10.9055", "26.6", "46.83", "43.38", "-0.5", "118",
     "10.9055", "8.7244", "9.81495", "10.9055"},
    {"length 30 keeps 15 digits", "30", "43", "44", "-0.5", "118", "3.84999999999999",
     "3.07999999999999", "3.46499999999999", "3.84999999999999"},
    {"AA still holds its design text", "00", "00", "00", std::nullopt, "Text1", "0", "0", "0",
     "0"},
};

TEST(SrkIIPower, PowerAndUnderCorrectionTable) {
  for (const PowerCase& c : kPowerCases) {
    SCOPED_TRACE(c.name);
    // Rows with a2 also check that the design A constant plus the correction for the typed length
    // gives the AA text, for example "118.5" and "-0.5" give "118".
    if (c.a2) {
      // The covered boxes hold what the axial length makes of the design A constant.
      const double length = rules::ReadLeadingNumber(c.axl);
      EXPECT_EQ(*c.a2, rules::AConstantCorrectionText(length));
      EXPECT_EQ(c.aa, rules::WriteNumber(rules::ReadLeadingNumber(kDesignA) +
                                         rules::ReadLeadingNumber(*c.a2)));
    }
    const double power = rules::ComputeSrkIIPower(
        rules::ReadLeadingNumber(c.aa), rules::ReadLeadingNumber(c.k1),
        rules::ReadLeadingNumber(c.k2), rules::ReadLeadingNumber(c.axl));
    const std::string shown = rules::WriteNumber(power);
    EXPECT_EQ(c.power, shown);
    EXPECT_EQ(c.below2Years, rules::ApplyAgeUnderCorrection(shown, AgeGroup::Below2Years));
    EXPECT_EQ(c.from2To8Years, rules::ApplyAgeUnderCorrection(shown, AgeGroup::From2To8Years));
    EXPECT_EQ(c.over8Years, rules::ApplyAgeUnderCorrection(shown, AgeGroup::Over8Years));
  }
}

TEST(SrkIIPower, UnderCorrectionStartsFromTheShownText) {
  // Here the two paths part: 10.9055 less its tenth gives 9.81495 from the text but
  // 9.81494999999999 from the unrounded double.
  const double power = rules::ComputeSrkIIPower(118, 46.83, 43.38, 26.6);
  ASSERT_EQ("10.9055", rules::WriteNumber(power));
  // From the unrounded power the answer would differ in its last digits.
  EXPECT_EQ("9.81494999999999", rules::WriteNumber(power - power * 0.1));
  EXPECT_EQ("9.81495", rules::ApplyAgeUnderCorrection(rules::WriteNumber(power),
                                                      AgeGroup::From2To8Years));
}

// Without an age group there is no result. Over 8 the text comes back unread and unchanged, so
// even "abc" passes.
TEST(SrkIIPower, UnderCorrectionWithoutAgeGroupOrAboveEightReadsNothing) {
  for (const char* text : {"21.85", "", "abc", "Out of range"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(std::nullopt, rules::ApplyAgeUnderCorrection(text, std::nullopt));
    EXPECT_EQ(text, rules::ApplyAgeUnderCorrection(text, AgeGroup::Over8Years));
  }
}

// The two reducing groups read the text strictly, so empty, wordy, trailing-blank and comma texts
// all throw.
TEST(SrkIIPower, UnderCorrectionRefusesATextThatIsNoNumber) {
  for (const char* text : {"", "abc", "21.85 ", "21,85"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(rules::ApplyAgeUnderCorrection(text, AgeGroup::Below2Years),
                 rules::NumberTextError);
    EXPECT_THROW(rules::ApplyAgeUnderCorrection(text, AgeGroup::From2To8Years),
                 rules::NumberTextError);
  }
}

// Entries of hundreds of digits leave the range of a double: both results say so.
TEST(SrkIIPower, BeyondTheRangeOfADouble) {
  // Four hundred nines lie beyond the range of a double, whether they stand alone or with a minus.
  const std::string huge(400, '9');
  struct RangeCase {
    const char* name;
    std::string aa, k1, k2, axl;
  };
  for (const RangeCase& c : {RangeCase{"huge length", "118", "43", "44", huge},
                             RangeCase{"huge K1", "118", huge, "44", "23"},
                             RangeCase{"huge negative A constant", "-" + huge, "43", "44", "23"},
                             RangeCase{"huge A constant and length", huge, "43", "44", huge}}) {
    SCOPED_TRACE(c.name);
    const std::string shown = rules::WriteNumber(rules::ComputeSrkIIPower(
        rules::ReadLeadingNumber(c.aa), rules::ReadLeadingNumber(c.k1),
        rules::ReadLeadingNumber(c.k2), rules::ReadLeadingNumber(c.axl)));
    // Unlike the texts refused above, the out-of-range text passes through every age group
    // unchanged instead of throwing, even when two inputs are huge.
    EXPECT_EQ(rules::kOutOfRangeText, shown);
    EXPECT_EQ(rules::kOutOfRangeText, rules::ApplyAgeUnderCorrection(shown, AgeGroup::Below2Years));
    EXPECT_EQ(rules::kOutOfRangeText,
              rules::ApplyAgeUnderCorrection(shown, AgeGroup::From2To8Years));
    EXPECT_EQ(rules::kOutOfRangeText, rules::ApplyAgeUnderCorrection(shown, AgeGroup::Over8Years));
  }
}

}  // namespace
}  // namespace rules_test

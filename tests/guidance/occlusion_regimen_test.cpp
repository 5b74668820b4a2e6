// The occlusion regimen as a table: one row per age option, in the options' order, and the
// captions each row makes.
#include "guidance/occlusion_regimen.h"

#include <gtest/gtest.h>

#include "tests/guidance/regimen_cases.h"

namespace {

using guidancetest::kRegimenCases;

// ASSERT on the size first makes every index i valid in both the regimen and kRegimenCases. Each
// row must then match its case in the same order.
TEST(OcclusionRegimenTest, EachAgeOptionHasItsRowAndCaptions) {
  const auto regimen = guidance::OcclusionRegimen();
  ASSERT_EQ(regimen.size(), kRegimenCases.size());
  for (std::size_t i = 0; i < regimen.size(); ++i) {
    const auto& expected = kRegimenCases[i];
    SCOPED_TRACE(std::string(expected.age));
    EXPECT_EQ(regimen[i].option, expected.option);
    EXPECT_EQ(guidance::BetterEyeCaption(regimen[i]), expected.betterEye);
    EXPECT_EQ(guidance::WorseEyeCaption(regimen[i]), expected.worseEye);
  }
}

TEST(OcclusionRegimenTest, CaptionsKeepTheirTrailingBlank) {
  // Index 2 is the third row, "3 Years". The sizes 27 and 22 count each caption's final blank.
  const auto& threeYears = guidance::OcclusionRegimen()[2];
  EXPECT_EQ(guidance::BetterEyeCaption(threeYears).size(), 27u);
  EXPECT_EQ(guidance::WorseEyeCaption(threeYears).size(), 22u);
}

TEST(OcclusionRegimenTest, AboveSixYearsTheBetterEyeStaysAtSixDays) {
  const auto regimen = guidance::OcclusionRegimen();
  // Index 6 is "More than 6 Years" and index 5 is "6 Years". Both captions must be equal across
  // the two rows.
  EXPECT_EQ(guidance::BetterEyeCaption(regimen[6]), guidance::BetterEyeCaption(regimen[5]));
  EXPECT_EQ(guidance::WorseEyeCaption(regimen[6]), guidance::WorseEyeCaption(regimen[5]));
}

}  // namespace

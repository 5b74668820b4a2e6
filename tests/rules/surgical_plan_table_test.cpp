/*
 * Tests the lookup that maps an age group and an eye to one of the seven rows of surgical plan
 * text. Each selection must give the expected row, by its address within kSurgicalPlanTable, with
 * every text matching character for character. Text lengths are checked separately so that stray
 * or lost blanks show as a number, and the four back colour constants are pinned.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "rules/surgical_plan_table.h"

namespace rules_test {
namespace {

using rules::AgeGroup;
using rules::Eye;

// One row's three texts, and whether the row sets the second option's back colour; in kRows only
// rows 1 to 3 do.
struct ExpectedRow {
  std::string_view procedure;
  std::string_view option1;
  std::string_view option2;
  bool setsOption2BackColour;
};

// Rows 1 to 7, character for character.
const ExpectedRow kRows[7] = {
    {"Cataract Extraction+ PCC+Vitrectomy ", " Aphakic Glasses  ",
     " Contact Lense After 2 weeks  ", true},
    {" Cataract Extraction+ PCC+Vitrectomy", " Contact Lense After 2 weeks  ",
     " IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", true},
    {"Cataract Extraction+ PCC+Vitrectomy", " Contact Lense After 2 weeks  ",
     " IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", true},
    {"Cataract Extraction+ PCC+Vitrectomy", "IOL under corrected 10 %", " ", false},
    {"Cataract Extraction + PCC+Vitrectomy", "IOL under corrected 10 %", " ", false},
    {"Cataract Extraction", "IOL", " ", false},
    {"Cataract Extraction", "IOL", "", false},
};

struct SelectionCase {
  const char* name;
  std::optional<AgeGroup> age;
  std::optional<Eye> eye;
  int row;  // 1 to 7, 0 for none
};

// Below 2 years each eye choice has its own row and no eye gives none. From 2 to 8 and over 8,
// both eyes has its own row, while one eye or no eye shares the next row. Without an age group
// nothing is chosen.
const std::vector<SelectionCase> kSelections = {
    {"below 2, right eye", AgeGroup::Below2Years, Eye::Right, 2},
    {"below 2, left eye", AgeGroup::Below2Years, Eye::Left, 3},
    {"below 2, both eyes", AgeGroup::Below2Years, Eye::Both, 1},
    {"below 2, no eye", AgeGroup::Below2Years, std::nullopt, 0},
    {"2-8, right eye", AgeGroup::From2To8Years, Eye::Right, 5},
    {"2-8, left eye", AgeGroup::From2To8Years, Eye::Left, 5},
    {"2-8, both eyes", AgeGroup::From2To8Years, Eye::Both, 4},
    {"2-8, no eye", AgeGroup::From2To8Years, std::nullopt, 5},
    {"over 8, right eye", AgeGroup::Over8Years, Eye::Right, 7},
    {"over 8, left eye", AgeGroup::Over8Years, Eye::Left, 7},
    {"over 8, both eyes", AgeGroup::Over8Years, Eye::Both, 6},
    {"over 8, no eye", AgeGroup::Over8Years, std::nullopt, 7},
    {"no age, right eye", std::nullopt, Eye::Right, 0},
    {"no age, left eye", std::nullopt, Eye::Left, 0},
    {"no age, both eyes", std::nullopt, Eye::Both, 0},
    {"no age, no eye", std::nullopt, std::nullopt, 0},
};

TEST(SurgicalPlanTable, EverySelection) {
  for (const SelectionCase& c : kSelections) {
    SCOPED_TRACE(c.name);
    const rules::SurgicalPlanRow* row = rules::FindSurgicalPlanRow(c.age, c.eye);
    if (c.row == 0) {
      EXPECT_EQ(nullptr, row);
      continue;
    }
    ASSERT_NE(nullptr, row);
    // The pointer must lead into the table itself, with row n at index n − 1, and not to a copy.
    EXPECT_EQ(&rules::kSurgicalPlanTable[static_cast<std::size_t>(c.row - 1)], row);
    const ExpectedRow& expected = kRows[c.row - 1];
    EXPECT_EQ(expected.procedure, row->procedure);
    EXPECT_EQ(expected.option1, row->option1);
    EXPECT_EQ(expected.option2, row->option2);
    EXPECT_EQ(expected.setsOption2BackColour, row->setsOption2BackColour);
  }
}

// The lengths guard the blanks, which are easy to lose in an edit.
TEST(SurgicalPlanTable, TextLengths) {
  // Row 1's procedure is 36 long: 35 characters plus a trailing blank. Row 6 ends with a one-blank
  // option 2 and row 7 with an empty one.
  const std::size_t lengths[7][3] = {{36, 18, 30}, {36, 30, 61}, {35, 30, 61}, {35, 24, 1},
                                     {36, 24, 1},  {19, 3, 1},   {19, 3, 0}};
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(lengths[i][0], rules::kSurgicalPlanTable[i].procedure.size());
    EXPECT_EQ(lengths[i][1], rules::kSurgicalPlanTable[i].option1.size());
    EXPECT_EQ(lengths[i][2], rules::kSurgicalPlanTable[i].option2.size());
  }
}

TEST(SurgicalPlanTable, Colours) {
  EXPECT_EQ(0x00C0FFC0u, rules::kProcedureBackColour);
  EXPECT_EQ(0x00FFFFC0u, rules::kOption1BackColour);
  EXPECT_EQ(0x00FFC0C0u, rules::kOption2BackColour);
  EXPECT_EQ(0x8000000Eu, rules::kClearedBackColour);
}

}  // namespace
}  // namespace rules_test

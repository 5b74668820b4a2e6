/*
 * Holds the seven surgical-plan rows and picks the first one that matches the selected age group
 * and eye, or nullptr. The rows' texts view string literals of static storage, so a returned row
 * and its texts stay valid for the program's life.
 */
#include "rules/surgical_plan_table.h"

namespace rules {

namespace {

// Texts that several rows share; their blanks belong to them.
constexpr std::string_view kCataractPccVitrectomy = "Cataract Extraction+ PCC+Vitrectomy";
// Leading and trailing blanks are shown as written, which is why some rows spell a procedure in a
// literal of their own instead of a shared one.
constexpr std::string_view kContactLensAfter2Weeks = " Contact Lense After 2 weeks  ";
constexpr std::string_view kIolUnderCorrect20 =
    " IOL Under Correct 20% (+- IOL Exchange after the age 2 year)";
constexpr std::string_view kIolUnderCorrected10 = "IOL under corrected 10 %";
constexpr std::string_view kCataractExtraction = "Cataract Extraction";
constexpr std::string_view kIol = "IOL";
constexpr std::string_view kOneBlank = " ";

bool EyeTestHolds(EyeTest test, std::optional<Eye> eye) {
  switch (test) {
    case EyeTest::Right:
      return eye == Eye::Right;
    case EyeTest::Left:
      return eye == Eye::Left;
    case EyeTest::Both:
      return eye == Eye::Both;
    case EyeTest::NotBoth:
      // An empty eye is unequal to Eye::Both, so it passes NotBoth and fails the other three
      // tests.
      return eye != Eye::Both;
  }
  return false;
}

}  // namespace

const std::array<SurgicalPlanRow, 7> kSurgicalPlanTable = {{
    {AgeGroup::Below2Years, EyeTest::Both, "Cataract Extraction+ PCC+Vitrectomy ",
     " Aphakic Glasses  ", kContactLensAfter2Weeks, true},
    {AgeGroup::Below2Years, EyeTest::Right, " Cataract Extraction+ PCC+Vitrectomy",
     kContactLensAfter2Weeks, kIolUnderCorrect20, true},
    {AgeGroup::Below2Years, EyeTest::Left, kCataractPccVitrectomy, kContactLensAfter2Weeks,
     kIolUnderCorrect20, true},
    {AgeGroup::From2To8Years, EyeTest::Both, kCataractPccVitrectomy, kIolUnderCorrected10,
     kOneBlank, false},
    {AgeGroup::From2To8Years, EyeTest::NotBoth, "Cataract Extraction + PCC+Vitrectomy",
     kIolUnderCorrected10, kOneBlank, false},
    {AgeGroup::Over8Years, EyeTest::Both, kCataractExtraction, kIol, kOneBlank, false},
    {AgeGroup::Over8Years, EyeTest::NotBoth, kCataractExtraction, kIol, "", false},
}};

const SurgicalPlanRow* FindSurgicalPlanRow(std::optional<AgeGroup> age, std::optional<Eye> eye) {
  for (const SurgicalPlanRow& row : kSurgicalPlanTable) {
    // An empty age never equals a row's age, so no age group finds no row; Below 2 Years with no
    // eye finds none too, as its rows test only Right, Left and Both.
    if (age == row.age && EyeTestHolds(row.eyeTest, eye)) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace rules

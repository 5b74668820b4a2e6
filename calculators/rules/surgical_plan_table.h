// The surgical-plan advice: the procedure and rehabilitation options for a child's age group
// and the eye or eyes with cataract, and the background colours the advisor shows them on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rules {

enum class AgeGroup { Below2Years, From2To8Years, Over8Years };

enum class Eye { Right, Left, Both };

// Which eye selection a row asks for; NotBoth holds for one eye and for no eye at all.
enum class EyeTest { Right, Left, Both, NotBoth };

struct SurgicalPlanRow {
  AgeGroup age;
  EyeTest eyeTest;
  std::string_view procedure;
  std::string_view option1;
  std::string_view option2;
  bool setsOption2BackColour;  // the other rows leave Label3's background as it was
};

// Backgrounds, 0x00BBGGRR or a system colour 0x800000nn.
inline constexpr std::uint32_t kProcedureBackColour = 0x00C0FFC0;  // light green
inline constexpr std::uint32_t kOption1BackColour = 0x00FFFFC0;    // light cyan
inline constexpr std::uint32_t kOption2BackColour = 0x00FFC0C0;    // light blue
inline constexpr std::uint32_t kClearedBackColour = 0x8000000E;    // system highlight text

// The seven rows, in the order they are tested.
extern const std::array<SurgicalPlanRow, 7> kSurgicalPlanTable;

// The first row whose age group is selected and whose eye test holds; nullptr when none does
// (no age group, or "Below 2 Years" with no eye).
const SurgicalPlanRow* FindSurgicalPlanRow(std::optional<AgeGroup> age, std::optional<Eye> eye);

}  // namespace rules

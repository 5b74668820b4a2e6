#include "guidance/occlusion_regimen.h"

#include <array>

namespace guidance {

namespace {

constexpr std::string_view kBetterEyePrefix = "Better Eye ";
constexpr std::string_view kWorseEyePrefix = "Worse ";

// Each ends in a blank, which the captions keep.
constexpr std::string_view kOneDayOcclusion = "1 day occlusion ";
constexpr std::string_view kTwoDayOcclusion = "2 day occlusion ";
constexpr std::string_view kThreeDayOcclusion = "3 day occlusion ";
constexpr std::string_view kFourDayOcclusion = "4 day occlusion ";
constexpr std::string_view kFiveDayOcclusion = "5 day occlusion ";
constexpr std::string_view kSixDayOcclusion = "6 day occlusion ";

// There is no option for one year of age, and above six years the better eye stays at six
// days: the regimen stops growing there.
constexpr std::array<OcclusionRegimenRow, 7> kOcclusionRegimen = {{
    {"Option1", kOneDayOcclusion, kOneDayOcclusion},    // "Less Than 1 Year"
    {"Option2", kTwoDayOcclusion, kOneDayOcclusion},    // "2 Year"
    {"Option3", kThreeDayOcclusion, kOneDayOcclusion},  // "3 Years"
    {"Option4", kFourDayOcclusion, kOneDayOcclusion},   // "4 Years"
    {"Option5", kFiveDayOcclusion, kOneDayOcclusion},   // "5 Years"
    {"Option6", kSixDayOcclusion, kOneDayOcclusion},    // "6 Years"
    {"Option7", kSixDayOcclusion, kOneDayOcclusion},    // "More than 6 Years"
}};

std::string Join(std::string_view prefix, std::string_view text) {
  std::string caption;
  caption.reserve(prefix.size() + text.size());
  caption.append(prefix).append(text);
  return caption;
}

}  // namespace

std::span<const OcclusionRegimenRow> OcclusionRegimen() { return kOcclusionRegimen; }

std::string BetterEyeCaption(const OcclusionRegimenRow& row) {
  return Join(kBetterEyePrefix, row.betterEye);
}

std::string WorseEyeCaption(const OcclusionRegimenRow& row) {
  return Join(kWorseEyePrefix, row.worseEye);
}

}  // namespace guidance

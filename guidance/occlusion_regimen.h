// The anti-amblyopia occlusion regimen: for each age option of Ambly, how long the better and
// the worse eye are occluded, and the two captions that say so.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace guidance {

struct OcclusionRegimenRow {
  std::string_view option;     // the age option of Ambly that this row belongs to
  std::string_view betterEye;  // occlusion text of the better eye
  std::string_view worseEye;   // occlusion text of the worse eye
};

// One row per age option, youngest first.
std::span<const OcclusionRegimenRow> OcclusionRegimen();

// "Better Eye " and "Worse " followed directly by the row's occlusion text.
std::string BetterEyeCaption(const OcclusionRegimenRow& row);
std::string WorseEyeCaption(const OcclusionRegimenRow& row);

}  // namespace guidance

// What each age option of Ambly must show, written out in full, for the table and window tests.
#pragma once

#include <array>
#include <string_view>

namespace guidancetest {

struct RegimenCase {
  std::string_view option;      // the option's name
  std::string_view age;         // its caption
  std::string_view betterEye;   // Label1
  std::string_view worseEye;    // Label2
};

inline constexpr std::array<RegimenCase, 7> kRegimenCases = {{
    {"Option1", "Less Than 1 Year", "Better Eye 1 day occlusion ", "Worse 1 day occlusion "},
    {"Option2", "2 Year", "Better Eye 2 day occlusion ", "Worse 1 day occlusion "},
    {"Option3", "3 Years", "Better Eye 3 day occlusion ", "Worse 1 day occlusion "},
    {"Option4", "4 Years", "Better Eye 4 day occlusion ", "Worse 1 day occlusion "},
    {"Option5", "5 Years", "Better Eye 5 day occlusion ", "Worse 1 day occlusion "},
    {"Option6", "6 Years", "Better Eye 6 day occlusion ", "Worse 1 day occlusion "},
    {"Option7", "More than 6 Years", "Better Eye 6 day occlusion ", "Worse 1 day occlusion "},
}};

}  // namespace guidancetest

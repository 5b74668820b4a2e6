// The product's name and version and the executable's name: what the Windows version
// block carries and what the program tells the toolkit about itself.
#pragma once

#include <string_view>

namespace resources {

// Also the program title, the caption of the toolkit's error box.
inline constexpr std::string_view kProductName = "Project_kelvo";
// The version as text, both FileVersion and ProductVersion; the numbers are 1.0.0.0.
inline constexpr std::string_view kVersionText = "1.00";
inline constexpr std::string_view kExecutableName = "marvane";
inline constexpr std::string_view kExecutableFileName = "marvane.exe";

}  // namespace resources

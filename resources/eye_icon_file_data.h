// The icon file made from the eye's pixel maps during the build, embedded in the program.
#pragma once

#include <cstddef>

namespace resources::generated {

extern const unsigned char kEyeIconFile[];
extern const std::size_t kEyeIconFileSize;

}  // namespace resources::generated

// The program's eye icon, 32 x 32 and 16 x 16 pixels, that the windows show as their own.
#pragma once

#include <QIcon>
#include <span>

namespace resources {

// Both sizes of the eye. Needs the application object (pixmaps do); made once, then shared.
QIcon EyeIcon();

// The icon file the build made from the pixel maps, as the program carries it.
std::span<const unsigned char> EyeIconFileBytes();

}  // namespace resources

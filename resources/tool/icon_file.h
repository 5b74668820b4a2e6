// Windows icon images (4 bits a pixel with the standard palette and a 1-bit transparency
// mask), the .ico file that holds them and the icon group resource that lists them.
#pragma once

#include <cstdint>
#include <vector>

#include "byte_writer.h"
#include "pixel_map.h"

namespace resources {

// One image as an icon file and an icon resource both hold it: the bitmap information
// header, the palette, the colour bitmap bottom row first, then the mask (set bit =
// transparent, and such pixels hold colour 0).
Bytes IconImageBytes(const PixelMap& map);

struct IconImage {
  int size = 0;  // width and height in pixels
  Bytes bytes;   // as made by IconImageBytes
  std::uint16_t resourceId = 0;
};

// The .ico file: its directory, then the images in the order given.
Bytes IconFileBytes(const std::vector<IconImage>& images);

// The icon group resource: the directory with each image's resource id, padded with zero
// bytes to a whole number of 32-bit words.
Bytes IconGroupBytes(const std::vector<IconImage>& images);

}  // namespace resources

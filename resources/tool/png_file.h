// PNG files of the pixel maps for the desktop's icon theme, written without an image
// library: 8-bit RGBA, the image data in stored (uncompressed) deflate blocks.
#pragma once

#include <cstdint>
#include <span>

#include "byte_writer.h"
#include "pixel_map.h"

namespace resources {

// Transparent pixels become (0, 0, 0, 0); every other pixel its palette colour, opaque.
Bytes PngFileBytes(const PixelMap& map);

// The checksums PNG needs: CRC-32 of each chunk and Adler-32 of the zlib stream.
std::uint32_t Crc32(std::span<const unsigned char> bytes);
std::uint32_t Adler32(std::span<const unsigned char> bytes);

}  // namespace resources

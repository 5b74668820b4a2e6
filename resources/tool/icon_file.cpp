/*
 * Writes the icon images and the two directories that list them. IconImageBytes gives one image:
 * the bitmap header, the standard palette, the 4-bit colour rows bottom row first, and the 1-bit
 * mask rows. IconFileBytes and IconGroupBytes both begin with the same 6-byte head and the same
 * first 12 bytes of each entry. The file adds each image's offset and then appends the images; the
 * group adds each image's resource id. Each entry's byte size is taken from image.bytes, so
 * IconImageBytes must have filled the bytes first.
 */
#include "icon_file.h"

#include <stdexcept>

namespace resources {
namespace {

constexpr std::uint32_t kBitmapInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 4;
constexpr std::uint8_t kColourCount = 16;

// The row is padded to 32-bit words: size 32 gives (128 + 31) / 32 * 4 = 16 bytes, and size 16
// gives 8.
int ColourRowBytes(int size) { return (size * kBitsPerPixel + 31) / 32 * 4; }
// One bit per pixel, also padded to words: sizes 16 and 32 both give 4 bytes.
int MaskRowBytes(int size) { return (size + 31) / 32 * 4; }

// The head both directories share: reserved 0, type 1 (icon), number of images.
void PutDirectoryHead(Bytes& out, std::size_t count) {
  PutU16(out, 0);
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint16_t>(count));
}

// The first 12 bytes of an entry, the same in a file and in a group.
void PutEntryCommon(Bytes& out, const IconImage& image) {
  // Width and height are each one byte, which is why IconImageBytes accepts only sizes up to 255.
  PutU8(out, static_cast<unsigned>(image.size));
  PutU8(out, static_cast<unsigned>(image.size));
  PutU8(out, kColourCount);
  PutU8(out, 0);
  PutU16(out, 1);  // planes
  PutU16(out, kBitsPerPixel);
  PutU32(out, static_cast<std::uint32_t>(image.bytes.size()));
}

}  // namespace

Bytes IconImageBytes(const PixelMap& map) {
  const int size = map.size;
  if (size <= 0 || size > 255) throw std::runtime_error("icon size must be 1 to 255 pixels");
  const int colourRow = ColourRowBytes(size);
  const int maskRow = MaskRowBytes(size);

  Bytes out;
  PutU32(out, kBitmapInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(size));
  // The stored height is doubled, and the reader halves it: 32 becomes 64.
  PutU32(out, static_cast<std::uint32_t>(2 * size));  // colour bitmap and mask together
  PutU16(out, 1);
  PutU16(out, kBitsPerPixel);
  PutU32(out, 0);  // no compression
  // The image data size: for size 32, (16 + 4) * 32 = 640 bytes.
  PutU32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
  for (int field = 0; field < 4; ++field) PutU32(out, 0);  // resolutions, colours used/important
  for (const PaletteColour& colour : kStandardPalette) {
    PutU8(out, colour.blue);
    PutU8(out, colour.green);
    PutU8(out, colour.red);
    PutU8(out, 0);
  }

  for (int y = size - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(colourRow), 0);
    for (int x = 0; x < size; ++x) {
      const int pixel = map.At(x, y);
      // Transparent pixels store colour 0 beneath their set mask bit.
      const unsigned index = pixel == kTransparent ? 0u : static_cast<unsigned>(pixel);
      // Even x fills the high nibble and odd x the low one: x = 3 goes into the low nibble of byte
      // 1.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<unsigned char>(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(maskRow), 0);
    for (int x = 0; x < size; ++x) {
      // x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
      if (map.At(x, y) == kTransparent) row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80u >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

Bytes IconFileBytes(const std::vector<IconImage>& images) {
  constexpr std::size_t kHeadSize = 6;
  constexpr std::size_t kEntrySize = 16;
  Bytes out;
  PutDirectoryHead(out, images.size());
  // The first image starts after the head and all the entries: with two images, 6 + 2 * 16 = 38.
  std::size_t offset = kHeadSize + kEntrySize * images.size();
  for (const IconImage& image : images) {
    PutEntryCommon(out, image);
    PutU32(out, static_cast<std::uint32_t>(offset));
    offset += image.bytes.size();
  }
  for (const IconImage& image : images) out.insert(out.end(), image.bytes.begin(), image.bytes.end());
  return out;
}

Bytes IconGroupBytes(const std::vector<IconImage>& images) {
  Bytes out;
  PutDirectoryHead(out, images.size());
  for (const IconImage& image : images) {
    PutEntryCommon(out, image);
    // A group entry is the 12 common bytes plus a 2-byte id, 14 bytes in all.
    PutU16(out, image.resourceId);
  }
  while (out.size() % 4 != 0) PutU8(out, 0);
  return out;
}

}  // namespace resources

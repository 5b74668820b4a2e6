/*
 * Turns the icon file embedded in the program into a QIcon. EyeIcon builds the icon once and keeps
 * it in a function-local static. MakeEyeIcon walks the file's directory, checks each entry's
 * offset and size against the file, and hands that image's bytes to DecodeFourBitImage.
 * DecodeFourBitImage reads the 40-byte header, the 16-colour palette, the colour rows and the mask
 * rows into an ARGB image. Any entry that fails a check or does not decode is skipped, so the icon
 * may hold fewer sizes than the directory lists.
 */
#include "resources/eye_icon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <vector>

#include "resources/eye_icon_file_data.h"

namespace resources {
namespace {

// Multi-byte values in the file are little-endian: bytes 0x20, 0x01 read as 0x0120 = 288.
std::uint32_t ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
  return ReadU16(bytes, at) | (ReadU16(bytes, at + 2) << 16);
}

// Decodes one 4-bit icon image (header, palette, colour bitmap, mask) by hand: loading
// the image plugins at start-up would cost more than the whole decoding.
QImage DecodeFourBitImage(std::span<const unsigned char> image) {
  constexpr std::size_t kHeaderSize = 40;
  constexpr std::size_t kPaletteSize = 16 * 4;
  if (image.size() < kHeaderSize + kPaletteSize || ReadU32(image, 0) != kHeaderSize || ReadU16(image, 14) != 4) {
    return {};
  }
  const int width = static_cast<int>(ReadU32(image, 4));
  // The stored height counts the colour bitmap and the mask together, so a 32-pixel image stores
  // 64 and decodes as 32.
  const int height = static_cast<int>(ReadU32(image, 8)) / 2;
  // Rows are padded to 32-bit words. At width 32, colour rows take (128 + 31) / 32 * 4 = 16 bytes
  // and mask rows take 4 bytes. At width 16 they take 8 and 4 bytes.
  const std::size_t colourRow = static_cast<std::size_t>((width * 4 + 31) / 32 * 4);
  const std::size_t maskRow = static_cast<std::size_t>((width + 31) / 32 * 4);
  const std::size_t colourStart = kHeaderSize + kPaletteSize;
  const std::size_t maskStart = colourStart + colourRow * static_cast<std::size_t>(height);
  // At width 32 the mask starts at 104 + 16 * 32 = 616, so the image needs 616 + 4 * 32 = 744
  // bytes.
  if (width <= 0 || height <= 0 || image.size() < maskStart + maskRow * static_cast<std::size_t>(height)) return {};

  QRgb palette[16];
  for (std::size_t i = 0; i < 16; ++i) {
    const std::size_t at = kHeaderSize + 4 * i;
    // Each palette entry is stored as blue, green, red, then an unused byte.
    palette[i] = qRgb(image[at + 2], image[at + 1], image[at]);
  }
  QImage decoded(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);  // stored bottom row first
    for (int x = 0; x < width; ++x) {
      const auto column = static_cast<std::size_t>(x);
      // Mask bits run from the byte's top bit down. Column 10 reads byte 1 with a shift of 7 - 2 =
      // 5. A set bit means transparent.
      const bool transparent = ((image[maskStart + row * maskRow + column / 8] >> (7 - column % 8)) & 1) != 0;
      const unsigned pair = image[colourStart + row * colourRow + column / 2];
      // Two pixels share a byte: even columns take the high nibble and odd columns the low one.
      const unsigned index = x % 2 == 0 ? pair >> 4 : pair & 0x0Fu;
      decoded.setPixel(x, y, transparent ? qRgba(0, 0, 0, 0) : palette[index]);
    }
  }
  return decoded;
}

QIcon MakeEyeIcon() {
  const std::span<const unsigned char> file = EyeIconFileBytes();
  QIcon icon;
  constexpr std::size_t kHeadSize = 6;
  constexpr std::size_t kEntrySize = 16;
  if (file.size() < kHeadSize) return icon;
  const std::size_t count = ReadU16(file, 4);
  // The loop also stops once an entry would run past the end of the file, whatever count claims.
  for (std::size_t i = 0; i < count && kHeadSize + (i + 1) * kEntrySize <= file.size(); ++i) {
    const std::size_t entry = kHeadSize + i * kEntrySize;
    const std::size_t size = ReadU32(file, entry + 8);
    const std::size_t offset = ReadU32(file, entry + 12);
    // The check is written as size > file.size() - offset so that offset + size cannot overflow.
    if (offset > file.size() || size > file.size() - offset) continue;
    const QImage image = DecodeFourBitImage(file.subspan(offset, size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

std::span<const unsigned char> EyeIconFileBytes() {
  // The size comes from sizeof in the generated source, so it matches the array.
  return {generated::kEyeIconFile, generated::kEyeIconFileSize};
}

QIcon EyeIcon() {
  // Only the first call decodes; every later call returns the stored icon.
  static const QIcon icon = MakeEyeIcon();
  return icon;
}

}  // namespace resources

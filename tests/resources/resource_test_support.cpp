/*
 * Loads the files the build generated and reads them little-endian through vector::at, so any read
 * past the data's end throws std::out_of_range instead of returning a value. It also gives the
 * eye's pixel maps by size and the on-screen colour expected for each map pixel.
 */
#include "resource_test_support.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace resources::testing {

Bytes ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path.string() + ": cannot be read");
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::filesystem::path GeneratedFile(std::string_view name) {
  return std::filesystem::path(MARVANE_RESOURCES_GENERATED_DIR) / name;
}

PixelMap EyeMap(int size) {
  if (size == 32) return ReadPixelMapFile(MARVANE_EYE_MAP_32);
  if (size == 16) return ReadPixelMapFile(MARVANE_EYE_MAP_16);
  throw std::invalid_argument("the eye comes in 32 and 16 pixels only");
}

std::uint16_t ReadU16(const Bytes& bytes, std::size_t at) {
  // Low byte first: the bytes 0x34, 0x12 give 0x1234.
  return static_cast<std::uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

std::uint32_t ReadU32(const Bytes& bytes, std::size_t at) {
  return ReadU16(bytes, at) | (static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

Bytes Slice(const Bytes& bytes, std::size_t at, std::size_t count) {
  // count is compared with size - at only once at is known to fit, so at + count cannot overflow.
  if (at > bytes.size() || count > bytes.size() - at) throw std::out_of_range("slice past the end");
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
}

QRgb ExpectedArgb(int mapPixel) {
  if (mapPixel == kTransparent) return qRgba(0, 0, 0, 0);
  // Opaque alpha over the palette colour: kBlue, index 12, gives 0xFF0000FF. Any other index
  // outside 0 to 15 throws.
  return 0xFF000000u | kExpectedPalette.at(static_cast<std::size_t>(mapPixel));
}

}  // namespace resources::testing

/*
 * Writes a pixel map as a PNG file without an image library. Each scanline starts with filter byte
 * 0 and holds four RGBA bytes per pixel. The scanlines are wrapped in a zlib stream of
 * uncompressed stored blocks, which ends with the Adler-32 of the raw bytes. The file is the
 * signature, then IHDR, IDAT and IEND chunks. Each chunk carries its big-endian length and a
 * CRC-32 over its type and data. The CRC table is built at compile time.
 */
#include "png_file.h"

#include <algorithm>
#include <array>

namespace resources {
namespace {

// One entry per byte value, from eight shift steps of the reflected CRC-32.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr auto kCrcTable = MakeCrcTable();

// The length counts the data only; the CRC covers the type and the data but not the length.
void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
  Bytes typeAndData;
  PutText(typeAndData, type);
  typeAndData.insert(typeAndData.end(), data.begin(), data.end());
  out.insert(out.end(), typeAndData.begin(), typeAndData.end());
  PutU32BigEndian(out, Crc32(typeAndData));
}

// A zlib stream of stored blocks: no compression, so no deflate encoder is needed.
Bytes StoredZlibStream(const Bytes& raw) {
  // A stored block's length field is 16 bits. A 32-pixel map gives 32 * 129 = 4128 raw bytes, so
  // it fits in one block.
  constexpr std::size_t kMaxStoredBlock = 65535;
  Bytes out{0x78, 0x01};  // deflate, 32K window, no preset dictionary; header checksum holds
  std::size_t position = 0;
  // A do-while, so that empty input still writes one final empty block.
  do {
    const std::size_t length = std::min(kMaxStoredBlock, raw.size() - position);
    const bool last = position + length == raw.size();
    PutU8(out, last ? 1u : 0u);  // BFINAL, BTYPE 00 (stored)
    // The deflate lengths are little-endian and are followed by their one's complement, unlike the
    // big-endian PNG fields.
    PutU16(out, static_cast<std::uint16_t>(length));
    PutU16(out, static_cast<std::uint16_t>(~length & 0xFFFFu));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(position),
               raw.begin() + static_cast<std::ptrdiff_t>(position + length));
    position += length;
  } while (position < raw.size());
  PutU32BigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const unsigned char> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) c = kCrcTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const unsigned char> bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (unsigned char byte : bytes) {
    // Reducing at each step keeps both sums below the modulus, so they never overflow.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

Bytes PngFileBytes(const PixelMap& map) {
  Bytes raw;
  for (int y = 0; y < map.size; ++y) {
    // Each scanline is one filter byte plus four bytes per pixel: 1 + 32 * 4 = 129 bytes at size
    // 32.
    PutU8(raw, 0);  // filter: none
    for (int x = 0; x < map.size; ++x) {
      const int pixel = map.At(x, y);
      if (pixel == kTransparent) {
        // Transparent pixels write zero in all four channels, alpha included.
        for (int channel = 0; channel < 4; ++channel) PutU8(raw, 0);
      } else {
        const PaletteColour& colour = kStandardPalette[static_cast<std::size_t>(pixel)];
        PutU8(raw, colour.red);
        PutU8(raw, colour.green);
        PutU8(raw, colour.blue);
        PutU8(raw, 0xFF);
      }
    }
  }

  Bytes header;
  // Width, then height; both are the map's size because maps are square.
  PutU32BigEndian(header, static_cast<std::uint32_t>(map.size));
  PutU32BigEndian(header, static_cast<std::uint32_t>(map.size));
  PutU8(header, 8);  // bits per channel
  PutU8(header, 6);  // RGBA
  PutU8(header, 0);  // deflate
  PutU8(header, 0);  // adaptive filtering
  PutU8(header, 0);  // not interlaced

  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", StoredZlibStream(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace resources

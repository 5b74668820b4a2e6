// Appends little-endian and big-endian integers to a byte buffer, for the binary formats
// the resource tool writes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace resources {

using Bytes = std::vector<unsigned char>;

inline void PutU8(Bytes& out, unsigned value) { out.push_back(static_cast<unsigned char>(value)); }

inline void PutU16(Bytes& out, std::uint16_t value) {
  PutU8(out, value & 0xFFu);
  PutU8(out, value >> 8);
}

inline void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFFu));
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void PutU32BigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) PutU8(out, (value >> shift) & 0xFFu);
}

inline void PutText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace resources

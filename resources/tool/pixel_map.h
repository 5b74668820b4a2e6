// The eye's pixel maps: text files with one character a pixel and a legend naming each
// character's colour, read into palette indices for the icon and PNG writers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

struct PaletteColour {
  std::string_view name;
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// The standard 16-colour palette of Windows, in its usual order.
inline constexpr std::array<PaletteColour, 16> kStandardPalette{{
    {"black", 0x00, 0x00, 0x00},
    {"maroon", 0x80, 0x00, 0x00},
    {"green", 0x00, 0x80, 0x00},
    {"olive", 0x80, 0x80, 0x00},
    {"navy", 0x00, 0x00, 0x80},
    {"purple", 0x80, 0x00, 0x80},
    {"teal", 0x00, 0x80, 0x80},
    {"grey", 0x80, 0x80, 0x80},
    {"silver", 0xC0, 0xC0, 0xC0},
    {"red", 0xFF, 0x00, 0x00},
    {"lime", 0x00, 0xFF, 0x00},
    {"yellow", 0xFF, 0xFF, 0x00},
    {"blue", 0x00, 0x00, 0xFF},
    {"fuchsia", 0xFF, 0x00, 0xFF},
    {"aqua", 0x00, 0xFF, 0xFF},
    {"white", 0xFF, 0xFF, 0xFF},
}};

// A pixel that shows nothing; every other pixel holds an index into kStandardPalette.
inline constexpr int kTransparent = -1;

struct PixelMap {
  int size = 0;             // width and height
  std::vector<int> pixels;  // size * size, top row first
  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
};

// Reads a map. The text: lines starting with ';' are comments; lines "C = colour" give
// character C a palette colour's name or "transparent"; the line "pixels" is followed by
// the square's rows. Throws std::runtime_error naming the line at fault.
PixelMap ParsePixelMap(std::string_view text);

// Reads the file at `path` with ParsePixelMap; the error names the file too.
PixelMap ReadPixelMapFile(const std::string& path);

}  // namespace resources

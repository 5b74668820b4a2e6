// Shared by the resource tests: the files the build made, little-endian reading, the
// eye's pixel maps, and the palette and colours that the icons must use.
#pragma once

#include <QRgb>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "resources/tool/pixel_map.h"

namespace resources::testing {

using Bytes = std::vector<unsigned char>;

Bytes ReadFileBytes(const std::filesystem::path& path);
std::filesystem::path GeneratedFile(std::string_view name);

// The eye's map of the given size (32 or 16), from the repository.
PixelMap EyeMap(int size);

// Reads past the end throw std::out_of_range, which the test reports as a failure.
std::uint16_t ReadU16(const Bytes& bytes, std::size_t at);
std::uint32_t ReadU32(const Bytes& bytes, std::size_t at);
Bytes Slice(const Bytes& bytes, std::size_t at, std::size_t count);

// The standard Windows 16-colour palette in its usual order, written out here on its own
// so that a fault in the tool's table shows.
inline constexpr std::array<QRgb, 16> kExpectedPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The palette indices the eye may use.
inline constexpr int kBlack = 0;
inline constexpr int kNavy = 4;
inline constexpr int kGrey = 7;
inline constexpr int kSilver = 8;
inline constexpr int kBlue = 12;
inline constexpr int kWhite = 15;
inline constexpr std::array<int, 6> kEyeColours{kBlack, kNavy, kGrey, kSilver, kBlue, kWhite};

// What a map pixel looks like on screen: its palette colour, opaque, or fully transparent.
QRgb ExpectedArgb(int mapPixel);

}  // namespace resources::testing

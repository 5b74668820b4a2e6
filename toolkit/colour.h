// The program's colours: 0x00BBGGRR, or a system colour 0x800000nn that follows the desktop.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace toolkit {

using Colour = std::uint32_t;

// The fixed colours the layouts use.
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kNavy = 0x00800000;
inline constexpr Colour kDarkBlue = 0x00C00000;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kGreen = 0x00008000;

inline constexpr Colour kSystemMenu = 0x80000004;
inline constexpr Colour kSystemWindow = 0x80000005;
inline constexpr Colour kSystemHighlight = 0x8000000D;
inline constexpr Colour kSystemHighlightText = 0x8000000E;
// Not a colour: a layout row that leaves a colour to the control's default.
inline constexpr Colour kDefaultColour = 0xFFFFFFFF;

bool IsSystemColour(Colour colour);

// The screen colour of a program colour, system colours taken from the given palette.
QColor ResolveColour(Colour colour, const QPalette& palette);

}  // namespace toolkit

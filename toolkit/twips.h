// Places and sizes are twips everywhere in the program; only this converts them to pixels.
#pragma once

#include <QRect>

namespace toolkit {

inline constexpr int kTwipsPerInch = 1440;

// Pixels for a length in twips at the primary screen's logical dpi (15 twips a pixel at 96 dpi).
int TwipsToPixels(int twips);
QRect TwipsToPixels(int left, int top, int width, int height);

}  // namespace toolkit

/*
 * Turns a program colour into a screen colour. A value whose top byte is 0x80 is a system colour:
 * its low byte picks a role from the palette's active group, and any unlisted entry falls back to
 * the window role. Any other value is read as 0x00BBGGRR.
 */
#include "toolkit/colour.h"

namespace toolkit {

bool IsSystemColour(Colour colour) { return (colour & 0xFF000000u) == 0x80000000u; }

QColor ResolveColour(Colour colour, const QPalette& palette) {
  if (IsSystemColour(colour)) {
    switch (colour & 0xFFu) {
      case 0x04: return palette.color(QPalette::Active, QPalette::Window);  // menu
      case 0x05: return palette.color(QPalette::Active, QPalette::Base);    // window
      case 0x0D: return palette.color(QPalette::Active, QPalette::Highlight);
      case 0x0E: return palette.color(QPalette::Active, QPalette::HighlightedText);
      default: return palette.color(QPalette::Active, QPalette::Window);
    }
  }
  // Red sits in the lowest byte; for example, kBlue 0x00FF0000 gives red 0, green 0 and blue 255.
  const int red = static_cast<int>(colour & 0xFFu);
  const int green = static_cast<int>((colour >> 8) & 0xFFu);
  const int blue = static_cast<int>((colour >> 16) & 0xFFu);
  return {red, green, blue};
}

}  // namespace toolkit

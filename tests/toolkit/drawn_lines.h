// Reads back from a label's grab the lines it draws, and checks them as a surgeon reads a
// result: every character in order, none cut at the edge, each line filled before the text goes
// on, and "…" at the end when the label cannot hold the whole caption.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <vector>

#include "toolkit/controls.h"

namespace drawnlines {

inline constexpr QChar kEllipsis = QChar(0x2026);

// One drawn line: its text as drawn ("…" included) and the part [from, to) of the caption it
// shows, trailing blanks left out.
struct DrawnLine {
  QString text;
  qsizetype from = 0;
  qsizetype to = 0;
};

// Each line of the grab is matched with pieces of the caption, alone or followed by "…", drawn
// at that line's place by a plain QLabel that never wraps; a line after a blank starts at the
// next word. Then the whole grab must be exactly those lines. Nothing when no such split of the
// caption draws what the label draws.
std::optional<std::vector<DrawnLine>> ReadDrawnLines(toolkit::Label& label);

// For a left-aligned label: the caption shown from its first character, in lines that each
// break at blanks or, inside a run without blanks wider than the label, after its last
// character that fits; nothing drawn in the label's last column. With `elided`, the label
// shows only the beginning and the last line ends in "…"; without it, the whole caption.
::testing::AssertionResult ShowsCaption(toolkit::Label& label, bool elided);

}  // namespace drawnlines

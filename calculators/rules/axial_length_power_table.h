// The lens power from the axial length alone, by bands of length, for children below two
// years.
#pragma once

#include <array>
#include <string_view>

namespace rules {

// Shown for lengths the table has no power for, below 17 mm and above 21.99 mm.
inline constexpr std::string_view kAxialLengthRangeText =
    "This formula is for axial length 17 to 21 mm only";

struct AxialLengthPowerRow {
  enum class Test { Below, AtMost, Otherwise };
  Test test;
  double boundMm;  // unused by Otherwise
  std::string_view text;
};

// The seven rows, tested from the top.
inline constexpr std::array<AxialLengthPowerRow, 7> kAxialLengthPowerTable = {{
    {AxialLengthPowerRow::Test::Below, 17, kAxialLengthRangeText},
    {AxialLengthPowerRow::Test::Below, 18, "+ 25 D"},
    {AxialLengthPowerRow::Test::Below, 19, "+ 24 D"},
    {AxialLengthPowerRow::Test::Below, 20, "+ 23 D"},
    {AxialLengthPowerRow::Test::Below, 21, "+ 21 D"},
    {AxialLengthPowerRow::Test::AtMost, 21.99, "+ 19 D"},
    {AxialLengthPowerRow::Test::Otherwise, 0, kAxialLengthRangeText},
}};

// The text of the first row whose test holds for the length; NaN gets the range message.
std::string_view AxialLengthPowerText(double lengthMm);

}  // namespace rules

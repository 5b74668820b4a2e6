/*
 * Walks the band table from the top and returns the text of the first row whose test holds for the
 * length.
 */
#include "rules/axial_length_power_table.h"

namespace rules {

namespace {

bool RowHolds(const AxialLengthPowerRow& row, double lengthMm) {
  switch (row.test) {
    case AxialLengthPowerRow::Test::Below:
      // NaN fails every comparison, so it passes no Below or AtMost row, reaches the Otherwise row
      // and gets the range message.
      return lengthMm < row.boundMm;
    case AxialLengthPowerRow::Test::AtMost:
      return lengthMm <= row.boundMm;
    case AxialLengthPowerRow::Test::Otherwise:
      return true;
  }
  return false;
}

}  // namespace

std::string_view AxialLengthPowerText(double lengthMm) {
  for (const AxialLengthPowerRow& row : kAxialLengthPowerTable) {
    if (RowHolds(row, lengthMm)) {
      return row.text;
    }
  }
  return kAxialLengthRangeText;  // not reached: the last row always holds
}

}  // namespace rules

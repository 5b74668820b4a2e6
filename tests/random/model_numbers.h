// The number texts as the random-use model reads and writes them, built on the C library
// under the "C" locale rather than on the program's own conversions, so that the two can be
// checked against each other.
#pragma once

#include <QString>
#include <optional>

namespace randomuse {

// The number at the start of the text (blanks and tabs before it skipped, an optional "-",
// digits holding at most one "."); 0 when there is none. Beyond the range of a double it is
// +-infinity, below it +-0.
double ModelLeadingNumber(const QString& text);

// The number the whole text stands for, as the program writes it; the out-of-range text
// stands for +infinity. Nothing when the text is no such number.
std::optional<double> ModelStrictNumber(const QString& text);

// Rounded to 15 significant digits and written out positionally; not finite: the
// out-of-range text.
QString ModelWriteNumber(double value);

// What the program shows for a value beyond the range of a double.
inline const QString kModelOutOfRange = QStringLiteral("Out of range");

}  // namespace randomuse

// Conversions between the calculators' texts and doubles. They take "." as the decimal
// point whatever the user's locale, and write numbers positionally, never in exponent form.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rules {

// What WriteNumber shows for a value that is not a finite double; ReadStrictNumber reads it
// back as +infinity, so a written result always reads back.
inline constexpr std::string_view kOutOfRangeText = "Out of range";

// Thrown by ReadStrictNumber for a text that is not a whole number text.
class NumberTextError : public std::runtime_error {
public:
  NumberTextError();
};

// The number at the start of the text: leading blanks or tabs, an optional "-", then digits
// holding at most one "."; it ends at the first character that cannot continue it. A text
// that does not begin so reads 0. Beyond the range of a double: +-infinity when the number
// has a non-zero whole part, +-0 otherwise; but the text WriteNumber writes for the largest
// doubles (1.79769313486232 x 10^308, just past the largest double) reads back as the largest
// double. Never fails.
double ReadLeadingNumber(std::string_view text);

// The number that the whole text stands for, in the form that WriteNumber writes ("-"?,
// digits with an optional "." and fraction; ".5" and "5." too); kOutOfRangeText reads as
// +infinity. Anything else throws NumberTextError.
double ReadStrictNumber(std::string_view text);

// The value rounded to 15 significant digits, written out in full: no exponent, no digit
// grouping, no trailing fraction zeros, "-" before a negative value, "0" for any zero.
// A value that is not finite is written as kOutOfRangeText.
std::string WriteNumber(double value);

// A small whole number's digits. Callers pass a std::int16_t: a plain int literal would be
// ambiguous between the two forms, so the form is always chosen on purpose.
std::string WriteNumber(std::int16_t value);

}  // namespace rules

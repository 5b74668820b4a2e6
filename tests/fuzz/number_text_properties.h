// What the number texts must do for any bytes at all, checked against independent references
// (the C library's strtod and printf in the "C" locale). Shared by the fuzz target and by the
// ordinary test that replays the fuzz corpus. Each check returns the broken property in words,
// or an empty string when all hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace number_text_fuzz {

// Everything below, on one input: both readers on the bytes as a text; then the writer on
// the values they read and on the first eight bytes taken as a double, each written text
// read back both ways.
std::string NumberTextFault(std::string_view bytes);

// Whether `leading` and `strict` are what ReadLeadingNumber and ReadStrictNumber must give
// for `text`; `strict` is nullopt where ReadStrictNumber refused the text.
std::string ReadingFault(std::string_view text, double leading, std::optional<double> strict);

// Whether `written` is what WriteNumber must give for `value`: the value rounded to 15
// significant digits in positional form, or the out-of-range text for a non-finite value.
std::string WrittenTextFault(double value, std::string_view written);

// The text as printable ASCII with \xNN escapes, cut short when long, for messages.
std::string Shown(std::string_view text);

}  // namespace number_text_fuzz

#include "number_text_properties.h"

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <locale.h>
#include <vector>

#include "rules/number_text.h"

namespace number_text_fuzz {

namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Described(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (bits 0x%016llx)", value,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number text both readers know: "-"?, then digits holding at most one "."; it counts
// only with at least one digit. Returns where it ends, or nullopt when there is none.
std::optional<std::size_t> NumberEnd(std::string_view text, std::size_t begin) {
  std::size_t i = begin;
  if (i < text.size() && text[i] == '-') {
    ++i;
  }
  bool seenPoint = false;
  bool seenDigit = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      seenDigit = true;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) {
    return std::nullopt;
  }
  return i;
}

// A written text of the largest double, "179769313486232" and 294 zeros, lies just above
// the largest double, where IEEE rounding would make it infinity. It must read back as the
// largest double, so every number below 1797693134862325 x 10^293 in size does; only larger
// ones are out of range.
bool RoundsToLargestDouble(std::string_view number) {
  if (!number.empty() && number.front() == '-') {
    number.remove_prefix(1);
  }
  const std::size_t first = number.find_first_not_of('0');
  if (first == std::string_view::npos) {
    return false;
  }
  number.remove_prefix(first);
  const std::size_t wholeDigits = std::min(number.find('.'), number.size());
  return wholeDigits == 309 && number.substr(0, 16) < "1797693134862325";
}

// The value of a number text, by the C library in the "C" locale: the nearest double,
// +-infinity beyond the range, +-0 below it.
double ExpectedValue(std::string_view number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string terminated(number);
  const double value = strtod_l(terminated.c_str(), nullptr, cLocale);
  if (std::isinf(value) && RoundsToLargestDouble(number)) {
    return std::copysign(DBL_MAX, value);
  }
  return value;
}

double ExpectedLeading(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) {
    ++begin;
  }
  const std::optional<std::size_t> end = NumberEnd(text, begin);
  return end ? ExpectedValue(text.substr(begin, *end - begin)) : 0.0;
}

std::optional<double> ExpectedStrict(std::string_view text) {
  if (text == rules::kOutOfRangeText) {
    return std::numeric_limits<double>::infinity();
  }
  const std::optional<std::size_t> end = NumberEnd(text, 0);
  if (!end || *end != text.size()) {
    return std::nullopt;
  }
  return ExpectedValue(text);
}

// A decimal as sign, significant digits (no zero at either end) and the power of ten of
// the first digit. Zero has no digits and no sign.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool operator==(const Decimal&) const = default;
};

Decimal Normalised(bool negative, std::string digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return {};
  }
  digits.erase(0, first);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {negative, digits, exponent - static_cast<int>(first)};
}

// Reads a text of the form that the written-form check accepted.
Decimal FromPositional(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) {
    text.remove_prefix(1);
  }
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string digits(text.substr(0, point));
  if (point < text.size()) {
    digits += text.substr(point + 1);
  }
  return Normalised(negative, digits, static_cast<int>(point) - 1);
}

// printf's digits of the value in exponent form, to `precision` digits after the first.
// glibc prints exact decimal expansions, which a double always has within 800 digits.
Decimal FromPrintf(double value, int precision, std::string* rawDigits = nullptr) {
  char text[1024];
  std::snprintf(text, sizeof text, "%.*e", precision, value);
  const char* mark = std::strchr(text, 'e');
  std::string digits;
  for (const char* c = text; c != mark; ++c) {
    if (IsDigit(*c)) {
      digits.push_back(*c);
    }
  }
  if (rawDigits != nullptr) {
    *rawDigits = digits;
  }
  return Normalised(text[0] == '-', digits, std::atoi(mark + 1));
}

// The two 15-digit neighbours of a value that lies exactly halfway between them; how such a
// tie rounds is WriteNumber's own choice. Empty when the value is no tie.
std::vector<Decimal> TieNeighbours(double value) {
  std::string exact;
  const Decimal exactValue = FromPrintf(value, 800, &exact);
  if (exact.size() < 16 || exact[15] != '5' || exact.find_first_not_of('0', 16) != std::string::npos) {
    return {};
  }
  const std::string down = exact.substr(0, 15);
  std::string up = down;
  int upExponent = exactValue.exponent;
  std::size_t i = up.size();
  while (i > 0 && up[i - 1] == '9') {
    up[--i] = '0';
  }
  if (i == 0) {
    up.insert(up.begin(), '1');
    ++upExponent;
  } else {
    ++up[i - 1];
  }
  return {Normalised(exactValue.negative, down, exactValue.exponent),
          Normalised(exactValue.negative, up, upExponent)};
}

// "-"?, then "0" or digits without a leading zero, then optionally "." and digits that end
// in a non-zero one: no exponent, grouping, blank or "+", and never "-0".
bool IsWrittenForm(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    ++i;
  }
  if (i == text.size() || !IsDigit(text[i])) {
    return false;
  }
  if (text[i] == '0') {
    ++i;
  } else {
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
    }
  }
  if (i < text.size()) {
    if (text[i] != '.' || i + 1 == text.size() || text.back() == '0') {
      return false;
    }
    for (++i; i < text.size(); ++i) {
      if (!IsDigit(text[i])) {
        return false;
      }
    }
  }
  return text != "-0";
}

// Both readings of a text that WriteNumber wrote; refusing it is a fault.
struct ReadBack {
  std::string fault;
  double leading = 0;
  double strict = 0;
};

ReadBack ReadWritten(std::string_view written) {
  ReadBack back;
  try {
    back.leading = rules::ReadLeadingNumber(written);
    back.strict = rules::ReadStrictNumber(written);
  } catch (const std::exception& error) {
    back.fault = "reading back the written text \"" + Shown(written) + "\" threw: " + error.what();
  }
  return back;
}

std::string WriteCycleFault(double value) {
  std::string written;
  try {
    written = rules::WriteNumber(value);
  } catch (const std::exception& error) {
    return "WriteNumber(" + Described(value) + ") threw: " + error.what();
  }
  if (std::string fault = WrittenTextFault(value, written); !fault.empty()) {
    return fault;
  }
  const ReadBack back = ReadWritten(written);
  if (!back.fault.empty()) {
    return back.fault;
  }
  if (std::string fault = ReadingFault(written, back.leading, back.strict); !fault.empty()) {
    return "reading back what WriteNumber wrote for " + Described(value) + ": " + fault;
  }
  if (std::isfinite(value)) {
    if (!std::isfinite(back.strict)) {
      return "WriteNumber(" + Described(value) + ") wrote \"" + Shown(written) +
             "\", which reads back as " + Described(back.strict);
    }
    if (const std::string again = rules::WriteNumber(back.strict); again != written) {
      return "WriteNumber(" + Described(value) + ") wrote \"" + Shown(written) +
             "\", which reads back as " + Described(back.strict) + ", written again \"" +
             Shown(again) + "\"";
    }
  }
  return {};
}

}  // namespace

std::string Shown(std::string_view text) {
  constexpr std::size_t kShownBytes = 80;
  std::string shown;
  for (const char c : text.substr(0, kShownBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
      shown.push_back(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  if (text.size() > kShownBytes) {
    shown += "... (" + std::to_string(text.size()) + " bytes)";
  }
  return shown;
}

std::string ReadingFault(std::string_view text, double leading, std::optional<double> strict) {
  const std::string quoted = "\"" + Shown(text) + "\"";
  if (std::isnan(leading)) {
    return "ReadLeadingNumber(" + quoted + ") gave NaN";
  }
  if (const double expected = ExpectedLeading(text); !SameBits(expected, leading)) {
    return "ReadLeadingNumber(" + quoted + ") gave " + Described(leading) + ", expected " +
           Described(expected);
  }
  const std::optional<double> expected = ExpectedStrict(text);
  if (!expected && strict) {
    return "ReadStrictNumber(" + quoted + ") gave " + Described(*strict) +
           " for a text that is no number";
  }
  if (expected && !strict) {
    return "ReadStrictNumber(" + quoted + ") refused a number text worth " + Described(*expected);
  }
  if (expected && !SameBits(*expected, *strict)) {
    return "ReadStrictNumber(" + quoted + ") gave " + Described(*strict) + ", expected " +
           Described(*expected);
  }
  return {};
}

std::string WrittenTextFault(double value, std::string_view written) {
  const std::string what = "WriteNumber(" + Described(value) + ") wrote \"" + Shown(written) + "\"";
  if (!std::isfinite(value)) {
    return written == rules::kOutOfRangeText ? std::string() : what + ", not the out-of-range text";
  }
  if (!IsWrittenForm(written)) {
    return what + ", which is not a plain positional number";
  }
  const Decimal shown = FromPositional(written);
  const Decimal rounded = FromPrintf(value, 14);
  if (shown == rounded) {
    return {};
  }
  for (const Decimal& neighbour : TieNeighbours(value)) {
    if (shown == neighbour) {
      return {};
    }
  }
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.14e", value);
  return what + ", not the value rounded to 15 significant digits (" + expected + ")";
}

std::string NumberTextFault(std::string_view bytes) {
  double leading = 0;
  std::optional<double> strict;
  try {
    leading = rules::ReadLeadingNumber(bytes);
  } catch (const std::exception& error) {
    return "ReadLeadingNumber(\"" + Shown(bytes) + "\") threw: " + error.what();
  }
  try {
    strict = rules::ReadStrictNumber(bytes);
  } catch (const rules::NumberTextError&) {
    strict.reset();
  } catch (const std::exception& error) {
    return "ReadStrictNumber(\"" + Shown(bytes) + "\") threw something else than NumberTextError: " +
           error.what();
  }
  if (std::string fault = ReadingFault(bytes, leading, strict); !fault.empty()) {
    return fault;
  }

  std::vector<double> values{leading};
  if (strict) {
    values.push_back(*strict);
  }
  if (bytes.size() >= sizeof(double)) {
    double raw = 0;
    std::memcpy(&raw, bytes.data(), sizeof raw);
    values.push_back(raw);
  }
  for (const double value : values) {
    if (std::string fault = WriteCycleFault(value); !fault.empty()) {
      return fault;
    }
  }
  return {};
}

}  // namespace number_text_fuzz

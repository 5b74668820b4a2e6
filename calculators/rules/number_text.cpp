#include "rules/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace rules {

namespace {

// How far a number text runs from `begin`: "-"?, then digits with at most one ".".
struct ScannedNumber {
  std::size_t end = 0;
  bool hasDigits = false;
  bool hasWholePart = false;  // a non-zero digit before the point
};

ScannedNumber ScanNumber(std::string_view text, std::size_t begin) {
  ScannedNumber scanned;
  std::size_t i = begin;
  if (i < text.size() && text[i] == '-') {
    ++i;
  }
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      scanned.hasDigits = true;
      if (!seenPoint && c != '0') {
        scanned.hasWholePart = true;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  scanned.end = i;
  return scanned;
}

// WriteNumber writes the largest doubles as 1.79769313486232 x 10^308 in full, a number just
// above the largest double, where nearest rounding gives infinity. It must read back as the
// largest double, so a number only overflows from 1.797693134862325 x 10^308 on, the first
// that no longer rounds to that text at 15 digits.
bool RoundsToLargestDouble(std::string_view number) {
  if (number.front() == '-') {
    number.remove_prefix(1);
  }
  number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
  const std::size_t wholeDigits = std::min(number.find('.'), number.size());
  return wholeDigits == 309 && number.substr(0, 16) < "1797693134862325";
}

// Converts a text that ScanNumber accepted whole. from_chars ignores the locale, rounds to
// the nearest double, and leaves the value untouched when it is out of range; such a number
// overflowed if it has a whole part, and underflowed otherwise.
double ConvertScanned(std::string_view number, bool hasWholePart) {
  double value = 0.0;
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    const bool negative = number.front() == '-';
    double magnitude = 0.0;
    if (hasWholePart) {
      magnitude = RoundsToLargestDouble(number) ? std::numeric_limits<double>::max()
                                                : std::numeric_limits<double>::infinity();
    }
    return negative ? -magnitude : magnitude;
  }
  return value;
}

}  // namespace

NumberTextError::NumberTextError() : std::runtime_error("Type mismatch") {}

double ReadLeadingNumber(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) {
    ++begin;
  }
  const ScannedNumber scanned = ScanNumber(text, begin);
  if (!scanned.hasDigits) {
    return 0.0;
  }
  return ConvertScanned(text.substr(begin, scanned.end - begin), scanned.hasWholePart);
}

double ReadStrictNumber(std::string_view text) {
  if (text == kOutOfRangeText) {
    return std::numeric_limits<double>::infinity();
  }
  const ScannedNumber scanned = ScanNumber(text, 0);
  if (!scanned.hasDigits || scanned.end != text.size()) {
    throw NumberTextError();
  }
  return ConvertScanned(text, scanned.hasWholePart);
}

std::string WriteNumber(double value) {
  if (!std::isfinite(value)) {
    return std::string(kOutOfRangeText);
  }

  // to_chars rounds exactly to 15 significant digits: "-d.ddddddddddddddde+dd".
  char buffer[40];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));

  const std::size_t exponentMark = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(0, exponentMark)) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
    }
  }
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
  }
  if (digits.empty()) {
    return "0";  // both zeros, so -0.0 too
  }

  std::string_view exponentText = scientific.substr(exponentMark + 1);
  if (exponentText.front() == '+') {
    exponentText.remove_prefix(1);  // from_chars takes no "+"
  }
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  std::string text;
  if (value < 0) {
    text.push_back('-');
  }
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
    return text;
  }
  const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= wholeDigits) {
    text += digits;
    text.append(wholeDigits - digits.size(), '0');
    return text;
  }
  text.append(digits, 0, wholeDigits);
  text.push_back('.');
  text.append(digits, wholeDigits);
  return text;
}

std::string WriteNumber(std::int16_t value) {
  char buffer[8];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

}  // namespace rules

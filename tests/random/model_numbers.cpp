#include "tests/random/model_numbers.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace randomuse {

namespace {

// Qt sets the C library's locale from the desktop; these conversions must not follow it.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The length of "-"? digits-with-at-most-one-point from `begin`, and whether it holds a digit.
qsizetype ScanNumber(const QString& text, qsizetype begin, bool& hasDigit) {
  qsizetype i = begin;
  hasDigit = false;
  if (i < text.size() && text[i] == QLatin1Char('-')) ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      hasDigit = true;
    } else if (text[i] == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  return i - begin;
}

// strtod under "C" takes every form the scan accepts (".5", "5.", "-.5") and gives the
// nearest double, HUGE_VAL on overflow and 0 or a subnormal below the normal range.
double Convert(const QString& number) {
  const std::string latin = number.toStdString();
  return strtod_l(latin.c_str(), nullptr, CLocale());
}

}  // namespace

double ModelLeadingNumber(const QString& text) {
  qsizetype begin = 0;
  while (begin < text.size() &&
         (text[begin] == QLatin1Char(' ') || text[begin] == QLatin1Char('\t'))) {
    ++begin;
  }
  bool hasDigit = false;
  const qsizetype length = ScanNumber(text, begin, hasDigit);
  if (!hasDigit) return 0.0;
  return Convert(text.mid(begin, length));
}

std::optional<double> ModelStrictNumber(const QString& text) {
  if (text == kModelOutOfRange) return std::numeric_limits<double>::infinity();
  bool hasDigit = false;
  const qsizetype length = ScanNumber(text, 0, hasDigit);
  if (!hasDigit || length != text.size()) return std::nullopt;
  return Convert(text);
}

QString ModelWriteNumber(double value) {
  if (!std::isfinite(value)) return kModelOutOfRange;
  // "%.14e" is exactly rounded by glibc: d.dddddddddddddde[+-]xx.
  char buffer[64];
  const locale_t previous = uselocale(CLocale());
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  uselocale(previous);
  const QString scientific = QString::fromLatin1(buffer);
  const qsizetype mark = scientific.indexOf(QLatin1Char('e'));
  QString digits = scientific.left(mark);
  digits.remove(QLatin1Char('.'));
  const int exponent = scientific.mid(mark + 1).toInt();
  while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
  if (digits.isEmpty()) return QStringLiteral("0");

  QString text = value < 0 ? QStringLiteral("-") : QString();
  if (exponent < 0) {
    return text + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
  }
  const qsizetype whole = exponent + 1;
  if (digits.size() <= whole)
    return text + digits + QString(whole - digits.size(), QLatin1Char('0'));
  return text + digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
}

}  // namespace randomuse

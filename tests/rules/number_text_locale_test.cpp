// The number texts under a German desktop, whose decimal point is ",": Qt sets the C
// library's locale from the desktop, so a conversion that followed it would write "21,85".
#include <vector>
#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "number_text_checks.h"

namespace rules_test {
namespace {

// A numpunct facet with "," as decimal point, "." as thousands separator and groups of three
// digits, so a stream that honoured it would write 1234.5 as "1.234,5".
class CommaNumpunct : public std::numpunct<char> {
protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Sets the C++ global locale to one with a "," decimal point; restores the previous one.
class ScopedCommaCppLocale {
public:
  // saved_ is built as a copy of the global locale before this body runs, so it holds the locale
  // in force before the change. The new locale owns the facet, and because it is unnamed it leaves
  // the C library's locale unchanged.
  ScopedCommaCppLocale() { std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct)); }
  ~ScopedCommaCppLocale() { std::locale::global(saved_); }
  ScopedCommaCppLocale(const ScopedCommaCppLocale&) = delete;
  ScopedCommaCppLocale& operator=(const ScopedCommaCppLocale&) = delete;

private:
  std::locale saved_;
};

// Sets the C library's locale to German when one is installed; restores the previous one.
class ScopedGermanCLocale {
public:
  // The string that setlocale returns may be overwritten by the next call, so it is copied before
  // any name is tried.
  ScopedGermanCLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    // The first name the system accepts wins. A refused name leaves the locale unchanged, so with
    // none installed active_ stays false and the destructor only sets the saved name again.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        active_ = true;
        return;
      }
    }
  }
  ~ScopedGermanCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  ScopedGermanCLocale(const ScopedGermanCLocale&) = delete;
  ScopedGermanCLocale& operator=(const ScopedGermanCLocale&) = delete;

  bool Active() const { return active_; }

private:
  std::string saved_;
  bool active_ = false;
};

// A pair matches when the texts are equal and both reads are equal bit for bit. Reporting stops
// after ten mismatches so that a broken conversion does not flood the log.
void ExpectSameRoundTrips(const std::vector<RoundTrip>& expected,
                          const std::vector<RoundTrip>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  int failures = 0;
  for (std::size_t i = 0; i < expected.size() && failures < 10; ++i) {
    const bool same = expected[i].written == actual[i].written &&
                      SameDouble(expected[i].readStrict, actual[i].readStrict) &&
                      SameDouble(expected[i].readLeading, actual[i].readLeading);
    if (!same) {
      ADD_FAILURE() << "value " << expected[i].value << ": \"" << expected[i].written
                    << "\" under the C locale, \"" << actual[i].written << "\" under \",\"";
      ++failures;
    }
  }
}

TEST(NumberTextUnderCommaLocale, CppGlobalLocaleIsIgnored) {
  const std::uint64_t seed = TestSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  const std::vector<double> values = RandomDoubles(seed, 20'000);
  // The reference results are taken first, while the default locales are still in force.
  const std::vector<RoundTrip> underC = RunRoundTrips(values);

  ScopedCommaCppLocale comma;
  std::ostringstream stream;
  // A stream made after the change takes the new global locale, so "3,5" proves the facet is in
  // force.
  stream << 3.5;
  ASSERT_EQ("3,5", stream.str()) << "the comma locale is not in force";

  CheckNumberTextCases();
  ExpectSameRoundTrips(underC, RunRoundTrips(values));
}

TEST(NumberTextUnderCommaLocale, GermanDesktopLocaleIsIgnored) {
  const std::uint64_t seed = TestSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  const std::vector<double> values = RandomDoubles(seed, 20'000);
  const std::vector<RoundTrip> underC = RunRoundTrips(values);

  ScopedGermanCLocale german;
  if (!german.Active()) {
    GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine (install the locales package, "
                    "whose localedef the build uses to make one)";
  }
  // This object is destroyed before german. Restoring a named C++ locale also calls setlocale, so
  // german's destructor acts last and puts back the saved C locale.
  ScopedCommaCppLocale comma;  // as a desktop program has both
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 3.5);
  ASSERT_STREQ("3,5", printed) << "the German locale is not in force";

  CheckNumberTextCases();
  ExpectSameRoundTrips(underC, RunRoundTrips(values));
}

}  // namespace
}  // namespace rules_test

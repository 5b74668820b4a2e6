// Checks of the number texts shared by the plain tests and the tests under a desktop locale
// whose decimal point is ",": the same inputs must give the same results under both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rules_test {

// Equal bit for bit, so 0.0 and -0.0 differ and a last-bit error shows.
::testing::AssertionResult SameDouble(double expected, double actual);

// The seed of a randomised test: MARVANE_TEST_SEED when set, otherwise a fresh one.
// Printed, so that a failure can be repeated.
std::uint64_t TestSeed();

// Every literal case of the three conversions; failures name their case.
void CheckNumberTextCases();

// What the conversions make of one double: its text, and that text read back both ways.
struct RoundTrip {
  double value = 0;
  std::string written;
  double readStrict = 0;
  double readLeading = 0;
};

// Many doubles, finite ones from every binade as well as everyday lengths and powers.
std::vector<double> RandomDoubles(std::uint64_t seed, std::size_t count);

std::vector<RoundTrip> RunRoundTrips(const std::vector<double>& values);

}  // namespace rules_test

// Chooses, from a seed, the next thing a person might do to the program as it stands: mostly
// clicks and typing where they matter, now and then a stray click, a close box or "Quit".
#pragma once

#include <QString>
#include <cstdint>
#include <random>

#include "tests/random/program_driver.h"

namespace randomuse {

class ActionGenerator {
 public:
  explicit ActionGenerator(std::uint64_t seed) : random_(seed) {}
  Action Next(const ProgramDriver& driver);

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  double Fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
  WindowClass SomeWindow(const ProgramModel& model);
  Action SomeClick(const ProgramDriver& driver, WindowClass window);
  QString SomeText(bool intoTextBox);
  QString Digits(int count);

  std::mt19937_64 random_;
};

}  // namespace randomuse

// The whole program under random use: from a seed, a long run of what a person can do, with
// the windows checked after every action against a model written from the program's rules.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

#include "tests/random/action_generator.h"
#include "tests/random/model_numbers.h"
#include "tests/random/program_driver.h"
#include "tests/random/window_model.h"
#include "tests/support/window_test.h"

namespace randomuse {
namespace {

using Clock = std::chrono::steady_clock;
using enum app::WindowClass;

constexpr long kDefaultActions = 5000;

std::uint64_t SeedToUse() {
  if (const char* seed = std::getenv("MARVANE_RANDOM_SEED"); seed != nullptr && *seed != '\0') {
    return std::strtoull(seed, nullptr, 10);
  }
  return std::random_device{}() * 4294967296ULL + std::random_device{}();
}

long ActionsToRun() {
  if (const char* count = std::getenv("MARVANE_RANDOM_ACTIONS");
      count != nullptr && *count != '\0') {
    return std::strtol(count, nullptr, 10);
  }
  return kDefaultActions;
}

// How long a failing run may be cut down before it is reported.
std::chrono::seconds ShrinkTime() {
  if (const char* seconds = std::getenv("MARVANE_RANDOM_SHRINK_SECONDS");
      seconds != nullptr && *seconds != '\0') {
    return std::chrono::seconds(std::strtol(seconds, nullptr, 10));
  }
  return std::chrono::seconds(120);
}

// MARVANE_RANDOM_TRACE=1 lists every action as it is done ("-" before one that did not apply).
bool Tracing() {
  static const bool tracing = std::getenv("MARVANE_RANDOM_TRACE") != nullptr;
  return tracing;
}

// The place a failure names ("Main.AA"), so that shrinking keeps to the same fault.
QString PlaceOf(const QString& what) { return what.section(QLatin1Char(' '), 0, 0); }

QString Script(const std::vector<Action>& actions, std::size_t from = 0) {
  QString script;
  for (std::size_t i = from; i < actions.size(); ++i)
    script += QStringLiteral("    ") + actions[i].Describe() + QStringLiteral(",\n");
  return script;
}

// Cuts a failing run down to fewer actions that still fail at the same place: whole
// stretches first, then single actions, for as long as time allows.
std::vector<Action> Shrink(std::vector<Action> actions, const QString& place) {
  const Clock::time_point deadline = Clock::now() + ShrinkTime();
  std::size_t chunk = actions.size() / 2;
  while (chunk >= 1 && Clock::now() < deadline) {
    bool cut = false;
    for (std::size_t start = 0; start < actions.size() && Clock::now() < deadline;) {
      std::vector<Action> candidate(actions.begin(),
                                    actions.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(
          candidate.end(),
          actions.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, actions.size())),
          actions.end());
      const std::optional<Failure> failure = RunScript(candidate);
      if (failure && PlaceOf(failure->what) == place) {
        candidate.resize(failure->action + 1);
        actions = std::move(candidate);
        cut = true;
      } else {
        start += chunk;
      }
    }
    if (!cut) chunk /= 2;
  }
  return actions;
}

struct RandomRun {
  std::optional<Failure> failure;
  std::vector<Action> sinceStart;  // the actions since the program last started
  long performed = 0;
  long starts = 0;
};

RandomRun RunRandomly(std::uint64_t seed, long count) {
  RandomRun run;
  ProgramDriver driver;
  ActionGenerator generator(seed);
  driver.Start();
  run.starts = 1;
  for (long i = 0; i < count; ++i) {
    if (driver.Model().Ended()) {
      driver.Start();
      run.sinceStart.clear();
      ++run.starts;
    }
    const Action action = generator.Next(driver);
    run.sinceStart.push_back(action);
    const bool performed = driver.Perform(action);
    if (performed) ++run.performed;
    if (Tracing())
      std::cerr << (performed ? "  " : "- ") << action.Describe().toStdString() << '\n';
    const QString what = driver.Check();
    if (!what.isEmpty()) {
      run.failure = Failure{run.sinceStart.size() - 1, what};
      return run;
    }
  }
  return run;
}

class RandomUse : public testsupport::WindowTest {};

TEST_F(RandomUse, EveryActionLeavesTheWindowsAsTheModelSays) {
  const std::uint64_t seed = SeedToUse();
  const long count = ActionsToRun();
  std::cout << "MARVANE_RANDOM_SEED=" << seed << " MARVANE_RANDOM_ACTIONS=" << count << std::endl;
  RecordProperty("seed", std::to_string(seed));

  const Clock::time_point began = Clock::now();
  const RandomRun run = RunRandomly(seed, count);
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  std::cout << run.performed << " actions performed in " << seconds << " s, program started "
            << run.starts << " times" << std::endl;
  if (!run.failure) return;

  const std::size_t shownFrom = run.sinceStart.size() > 40 ? run.sinceStart.size() - 40 : 0;
  const std::vector<Action> shrunk = Shrink(run.sinceStart, PlaceOf(run.failure->what));
  const std::optional<Failure> shrunkFailure = RunScript(shrunk);
  ADD_FAILURE() << "Replay: MARVANE_RANDOM_SEED=" << seed << " MARVANE_RANDOM_ACTIONS=" << count
                << " tests/random/test_random_use\n"
                << run.failure->what.toStdString()
                << "\nafter these actions since the program started (the last "
                << run.sinceStart.size() - shownFrom << " of " << run.sinceStart.size() << "):\n"
                << Script(run.sinceStart, shownFrom).toStdString() << "Cut down to "
                << shrunk.size() << " actions, failing with:\n"
                << (shrunkFailure ? shrunkFailure->what.toStdString()
                                  : std::string("(no longer fails)"))
                << "\n"
                << Script(shrunk).toStdString();
}

// The checks themselves must be able to fail: a box changed behind the program's back is
// seen at once.
TEST_F(RandomUse, CheckSeesAWindowThatDiffersFromTheModel) {
  ProgramDriver driver;
  driver.Start();
  ASSERT_TRUE(driver.Perform(randomuse::Click(Main, "Option8")));
  ASSERT_EQ(driver.Check(), "");
  Loaded(Main).Get<toolkit::TextBox>("Axl2").setText(QStringLiteral("18"));
  EXPECT_EQ(PlaceOf(driver.Check()), "Main.Axl2");
}

// A surgeon's session through every window, with the turns where the program is easiest to
// get wrong: an A constant edited after the length, text typed into the covered boxes, a
// length past the range of a double, a moved window, "IOL" and "Back", Main closed under a
// guidance window, "Quit", and the last close box.
std::vector<Action> SurgeonsSession() {
  return {
      Click(Main, "Option7"),  // Biometry
      Click(Main, "Axl"),
      Keys(Main, u"23"),
      Click(Main, "K1"),
      Keys(Main, u"43"),
      Click(Main, "K2"),
      Keys(Main, u"44"),
      Click(Main, "Command3"),  // 21.85, then 17.48
      Click(Main, "A", 0.9),
      Keys(Main, u"\001119"),
      Click(Main, "Command3"),  // AA still holds 118.5
      Click(Main, "Axl"),
      Keys(Main, u"24.51"),
      Tab(Main),
      Keys(Main, u"120"),  // into AA
      Tab(Main),
      Keys(Main, u"1.5"),  // into A2, which sets AA again
      Click(Main, "Command3"),
      Paste(Main,
            QStringLiteral("1") + QString(400, QLatin1Char('0'))),  // past the range of a double
      Click(Main, "Command3"),
      Click(Main, "Option8"),
      Click(Main, "Axl2"),
      Keys(Main, u"\00121.99"),
      Click(Main, "Command4"),
      Click(Main, "Option7"),
      Click(Main, "Option8"),
      Click(Main, "Option2"),
      Click(Main, "Option6"),
      Click(Main, "Command1"),
      Click(Main, "Command2"),
      Click(Main, "Option3"),
      Click(Main, "Option4"),
      Click(Main, "Command1"),
      Click(Main, "Command5"),
      Move(Couns, 40, -30),
      Click(Main, "Command5"),  // Couns stays put
      Click(Main, "Command8"),
      Click(Ambly, "Option7"),
      Click(Main, "Command8"),
      Click(Main, "Command10"),  // IOL: Main goes
      Click(Couns, "Command1"),  // Back: a fresh Main; Iol stays
      Click(Iol, "Command1"),    // Back: the same Main
      CloseBox(Main),            // Ambly alone keeps the program going
      Keys(Ambly, u" "),
      Tab(Ambly),
      BackTab(Ambly),
      Click(Ambly, "Command1"),  // Back: a fresh Main
      Click(Main, "Command11"),
      Click(Main, "Command6"),
      Click(Main, "Command7"),
      Click(Main, "Command5"),  // a fresh Couns, centred again
      Click(Main, "Command9"),  // Quit closes everything at once; the program starts again
      Click(Main, "Command6"),
      CloseBox(Main),
      Keys(Aphakia, u"abc\b"),
      CloseBox(Aphakia),  // the last window
      Tab(Main),
      Keys(Main, u" "),
      BackTab(Main),
      Keys(Main, u"\r\033 "),
  };
}

TEST_F(RandomUse, ASurgeonsSessionAgreesWithTheModel) {
  const std::optional<Failure> failure = RunScript(SurgeonsSession(), Applying::EveryAction);
  EXPECT_FALSE(failure.has_value()) << (failure ? failure->what.toStdString() : std::string())
                                    << " after action " << (failure ? failure->action : 0);
}

// The model must hold the program's own examples, or agreeing with it proves nothing.
struct ModelCase {
  const char* name;
  const char16_t* axl;
  const char16_t* k1;
  const char16_t* k2;
  int age;
  const char* a2;
  const char* aa;
  const char* power;
  const char* adjusted;
};

void PrintTo(const ModelCase& example, std::ostream* out) { *out << example.name; }

class ModelExamples : public ::testing::TestWithParam<ModelCase> {};

// A box that its focus empties: the caret stands at the end of what is typed.
void TypeInto(ProgramModel& model, const char* box, const char16_t* text) {
  model.Click(Main, QLatin1String(box));
  int caret = 0;
  for (const QChar c : QString::fromUtf16(text))
    model.Key(Main, QString(c), CaretState{caret++, -1, 0});
}

TEST_P(ModelExamples, GiveTheCorrectionAndThePowers) {
  const ModelCase& example = GetParam();
  ProgramModel model;
  model.Start();
  model.Click(Main, QStringLiteral("Option%1").arg(example.age));
  model.Click(Main, QStringLiteral("Option7"));
  TypeInto(model, "Axl", example.axl);
  TypeInto(model, "K1", example.k1);
  TypeInto(model, "K2", example.k2);
  model.Click(Main, QStringLiteral("Command3"));
  const MainModel& main = model.Of(Main).main;
  EXPECT_EQ(main.a2, QLatin1String(example.a2));
  EXPECT_EQ(main.aa, QLatin1String(example.aa));
  EXPECT_EQ(main.power, QLatin1String(example.power));
  EXPECT_EQ(main.adjusted, QLatin1String(example.adjusted));
}

INSTANTIATE_TEST_SUITE_P(
    Srk2, ModelExamples,
    ::testing::Values(
        ModelCase{"length23Below2", u"23", u"43", u"44", 1, "0", "118.5", "21.85", "17.48"},
        ModelCase{"length19_5From2To8", u"19.5", u"45", u"46", 2, "3", "121.5", "31.8", "28.62"},
        ModelCase{"length21Over8", u"21", u"44", u"44", 3, "2", "120.5", "28.4", "28.4"},
        ModelCase{"length25From2To8", u"25", u"41", u"42", 2, "-0.5", "118", "18.15", "16.335"},
        ModelCase{"emptiedLength", u"", u"00", u"00", 1, "3", "121.5", "121.5", "97.2"},
        ModelCase{"emptyReadings", u"23", u"", u"", 2, "0", "118.5", "61", "54.9"},
        ModelCase{"negativePower", u"35", u"45", u"45", 1, "-0.5", "118", "-10", "-8"},
        ModelCase{"length26_6", u"26.6", u"46.83", u"43.38", 2, "-0.5", "118", "10.9055",
                  "9.81495"},
        ModelCase{"length30", u"30", u"43", u"44", 1, "-0.5", "118", "3.84999999999999",
                  "3.07999999999999"}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace randomuse

/*
 * Replays every file in the fuzz corpus folder through NumberTextFault, one parameterised test per
 * file, and expects each to give back an empty text. A guard test fails when the folder yields no
 * files, so a wrong path cannot pass silently. Two more tests feed ReadingFault and
 * WrittenTextFault hand-made right and wrong cases, so that a clean replay shows the checks would
 * have caught a fault.
 */
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "number_text_properties.h"

namespace number_text_fuzz {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<std::filesystem::path> CorpusFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overload turns a missing or unreadable folder into an empty list instead of
  // throwing while the suite is being instantiated.
  for (const auto& entry : std::filesystem::directory_iterator(MARVANE_FUZZ_CORPUS, error)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  // Sorting gives the same test order and names on every run, since directory order is
  // unspecified.
  std::sort(files.begin(), files.end());
  return files;
}

std::string Contents(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as stored, line endings included.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing or moved folder would otherwise leave nothing to replay, and pass.
TEST(FuzzCorpus, FolderHoldsInputs) {
  EXPECT_FALSE(CorpusFiles().empty()) << "no inputs in " << MARVANE_FUZZ_CORPUS;
}

class FuzzCorpusFile : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzCorpusFile, HoldsEveryProperty) {
  // An empty text from NumberTextFault means every property held; otherwise it names the first one
  // broken.
  const std::string fault = NumberTextFault(Contents(GetParam()));
  EXPECT_TRUE(fault.empty()) << GetParam().filename().string() << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzCorpusFile, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                           // gtest takes only letters, digits and underscores in test names, so
                           // every other character becomes '_': "a-b.txt" turns into "a_b_txt".
                           std::string name = info.param.filename().string();
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) {
                               c = '_';
                             }
                           }
                           return name;
                         });

// The checks must catch wrong results, or a clean replay would prove nothing.
struct ReadingCase {
  const char* name;
  std::string text;
  double leading;
  std::optional<double> strict;
  bool fault;
};

TEST(FuzzChecks, ReadingFaultCatchesWrongReadings) {
  // The 15-significant-digit text of the largest double; the cases require it to read as DBL_MAX
  // and count infinity as a fault.
  const std::string largestWritten = "179769313486232" + std::string(294, '0');
  // Each case gives a text, the leading and strict readings claimed for it, where nullopt means
  // the strict reading refuses the text, and whether ReadingFault must object: one bit off, -0
  // read as +0, NaN, an exponent honoured or blanks skipped all count.
  const ReadingCase cases[] = {
      {"right readings pass", "21.85", 21.85, 21.85, false},
      {"last bit wrong", "21.85", std::nextafter(21.85, 0.0), 21.85, true},
      {"sign of zero lost", "-0", 0.0, -0.0, true},
      {"NaN for a non-number", "abc", std::nan(""), std::nullopt, true},
      {"exponent read", "1e5", 100000.0, std::nullopt, true},
      {"strict accepts a non-number", "1e5", 1.0, 1.0, true},
      {"strict refuses a number", "12", 12.0, std::nullopt, true},
      {"blanks skipped by strict", " 12", 12.0, 12.0, true},
      {"out-of-range text", "Out of range", 0.0, kInf, false},
      {"overflow", std::string(400, '9'), kInf, kInf, false},
      {"largest double's text is the largest double", largestWritten, DBL_MAX, DBL_MAX, false},
      {"largest double's text as infinity", largestWritten, kInf, kInf, true},
  };
  for (const ReadingCase& c : cases) {
    EXPECT_EQ(c.fault, !ReadingFault(c.text, c.leading, c.strict).empty()) << c.name;
  }
}

struct WritingCase {
  const char* name;
  double value;
  std::string written;
  bool fault;
};

TEST(FuzzChecks, WrittenTextFaultCatchesWrongTexts) {
  // Texts must carry 15 significant digits in plain positional form with no blank, plus sign,
  // comma, trailing fraction zero or bare point; -0 is written "0", infinity "Out of range", and
  // an exact tie may round to either neighbour.
  const WritingCase cases[] = {
      {"15 digits pass", 21.849999999999994, "21.85", false},
      {"17 digits", 21.849999999999994, "21.849999999999994", true},
      {"exponent form", 1e20, "1e+20", true},
      {"positional 1e20 passes", 1e20, "100000000000000000000", false},
      {"decimal comma", 1.5, "1,5", true},
      {"leading blank", 1.5, " 1.5", true},
      {"plus sign", 1.5, "+1.5", true},
      {"trailing fraction zero", 1.5, "1.50", true},
      {"no zero before the point", 0.5, ".5", true},
      {"negative zero written", -0.0, "-0", true},
      {"negative zero as 0 passes", -0.0, "0", false},
      {"sign lost", -2.5, "2.5", true},
      {"infinity", kInf, "Out of range", false},
      {"NaN written", std::nan(""), "nan", true},
      {"exact tie rounded down passes", 1234567890123455.0, "1234567890123450", false},
      {"exact tie rounded up passes", 1234567890123455.0, "1234567890123460", false},
      {"tie rounded to neither neighbour", 1234567890123455.0, "1234567890123470", true},
  };
  for (const WritingCase& c : cases) {
    EXPECT_EQ(c.fault, !WrittenTextFault(c.value, c.written).empty()) << c.name;
  }
}

}  // namespace
}  // namespace number_text_fuzz

// The five guidance texts: their length, their lines with every blank, and their line ends.
#include "guidance/guidance_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The lines of a text whose every line ends with CR LF; a missing final CR LF, or a CR or LF
// standing alone, fails the test.
std::vector<std::string> Lines(std::string_view text) {
  // Splits only on the CR LF pair. A lone CR or LF therefore stays inside a line and is caught by
  // the check below.
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    // The unterminated remainder is reported and not added, so the line count also comes out one
    // short.
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "last line does not end with CR LF: \"" << text << '"';
      break;
    }
    const std::string_view line = text.substr(0, end);
    EXPECT_EQ(line.find_first_of("\r\n\t"), std::string_view::npos) << '"' << line << '"';
    // Each byte must be printable ASCII, 0x20 to 0x7E, so a tab or any non-ASCII byte fails.
    for (const char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << '"' << line << '"';
    lines.emplace_back(line);
    // Skips the two terminator bytes. Two CR LFs in a row yield an empty line, and an empty text
    // yields no lines.
    text.remove_prefix(end + 2);
  }
  return lines;
}

// characters is the byte size including every CR LF. Couns, for example, has 238 bytes in 4 lines,
// 8 of which are terminator bytes.
struct TextCase {
  const char* name;
  std::string_view text;
  std::size_t characters;
  std::size_t lineCount;
};

const TextCase kTexts[] = {
    {"Couns", guidance::kCounsellingText, 238, 4},
    {"Invest", guidance::kInvestigationsText, 235, 8},
    {"Aphakia", guidance::kAphakicGlassesText, 678, 15},
    {"Contact", guidance::kContactLensText, 395, 12},
    {"Iol", guidance::kIntraocularLensText, 406, 12},
};

TEST(GuidanceTextsTest, EachTextHasItsLengthAndLinesEndingInCrLf) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text.size(), c.characters);
    EXPECT_EQ(Lines(c.text).size(), c.lineCount);
  }
}

// Lines whose blanks are easy to lose: leading, trailing and doubled, compared whole.
struct LineCase {
  const char* name;
  std::string_view text;
  std::size_t line;  // from 1
  std::string_view expected;
};

// Each case's name records the blanks its line must keep. The expected line is compared whole, so
// a lost, added or moved blank fails.
const LineCase kLines[] = {
    {"Couns 1", guidance::kCounsellingText, 1, "Preoperative Counseling"},
    {"Couns 2, two blanks after surgery", guidance::kCounsellingText, 2,
     "1. Explain and make parents understand that paeditric cataract surgery  is not a one time job."},
    {"Couns 4", guidance::kCounsellingText, 4,
     "3. Child needs to bear glasses after surgery for whole life"},
    {"Invest 5, misspelt", guidance::kInvestigationsText, 5,
     "5. RBC Transferase and Glactokinase levels"},
    {"Invest 8", guidance::kInvestigationsText, 8, "8. USG"},
    {"Aphakia 2, 7 leading", guidance::kAphakicGlassesText, 2,
     "       1.Safest , power can be changed according to eye growth"},
    {"Aphakia 5, 7 leading 1 trailing", guidance::kAphakicGlassesText, 5, "       4.Inexpensive "},
    {"Aphakia 9, two after Of", guidance::kAphakicGlassesText, 9, "Power Of  Aphakic Glasses"},
    {"Aphakia 12, 6 leading and three doubled", guidance::kAphakicGlassesText, 12,
     "      3.Two  to three years  overcorrection of  1.50 Diopter"},
    {"Aphakia 15, 6 leading", guidance::kAphakicGlassesText, 15,
     "      High refractive index  plastic lenses"},
    {"Contact 2, 4 leading 1 trailing", guidance::kContactLensText, 2,
     "    1.Best treatment of  unilateral aphakia in less than 2 years of age "},
    {"Contact 8, 3 leading", guidance::kContactLensText, 8, "   4.Chances of infection"},
    {"Contact 11, trailing", guidance::kContactLensText, 11, "    2.Silicone "},
    {"Iol 4, misspelt", guidance::kIntraocularLensText, 4, "B.Intra Ocular Lens Disvantages"},
    {"Iol 5, 6 leading 6 trailing", guidance::kIntraocularLensText, 5,
     "      Implanting IOL in growing eyes (below 2 years) is not an ideal      "},
    {"Iol 6", guidance::kIntraocularLensText, 6, "solution"},
    {"Iol 7, trailing", guidance::kIntraocularLensText, 7, "C.IOL Material "},
    {"Iol 12, 5 leading", guidance::kIntraocularLensText, 12, "     2.Heptics 12-12.5 mm"},
};

TEST(GuidanceTextsTest, LinesKeepEveryBlank) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = Lines(c.text);
    // Stops this case before indexing beyond the last line.
    ASSERT_LE(c.line, lines.size());
    EXPECT_EQ(lines[c.line - 1], c.expected);
  }
}

TEST(GuidanceTextsTest, AphakiaHasItsFourHeadingsInOrder) {
  const std::vector<std::string> lines = Lines(guidance::kAphakicGlassesText);
  std::vector<std::string> headings;
  for (const std::string& line : lines) {
    // A heading is a non-empty line that does not start with a blank. Indented item lines and
    // empty lines are left out.
    if (!line.empty() && line.front() != ' ') headings.push_back(line);
  }
  const std::vector<std::string> expected = {
      "Aphakic Glasses Advantages", "Aphakic Glasses Disadvantages", "Power Of  Aphakic Glasses",
      "Lens Material Of  Aphakic Glasses"};
  // Vector equality checks the order and also that no other unindented line appears.
  EXPECT_EQ(headings, expected);
}

}  // namespace

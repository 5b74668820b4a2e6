/*
 * Reads the text of a pixel map into palette indices. Before the "pixels" line, each non-blank,
 * non-comment line gives one character a colour, and a character may appear only once. Every line
 * after "pixels" is a row taken as it stands, without trimming; trailing blank rows are dropped.
 * The row count sets the size, and each row must have that many characters. Errors name the line;
 * ReadPixelMapFile adds the path to parse errors.
 */
#include "pixel_map.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace resources {
namespace {

std::string_view Trim(std::string_view text) {
  // Trims only spaces, tabs and carriage returns.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<int> ColourIndex(std::string_view name) {
  // "transparent" is not a palette name, so it is checked on its own.
  if (name == "transparent") return kTransparent;
  for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
    if (kStandardPalette[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

[[noreturn]] void Fail(int lineNumber, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

}  // namespace

PixelMap ParsePixelMap(std::string_view text) {
  std::map<char, int> legend;
  std::vector<std::string_view> rows;
  std::vector<int> rowLines;
  bool inPixels = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When the text ends with a newline, the loop stops without making an extra empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    // Accepts CRLF line ends as well as LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (inPixels) {
      // Rows are not trimmed, so a space is a pixel character that needs its own legend line.
      // After "pixels", even a ';' line counts as a row.
      rows.push_back(line);
      rowLines.push_back(lineNumber);
      continue;
    }
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') continue;
    if (trimmed == "pixels") {
      inPixels = true;
      continue;
    }
    // "C = colour"
    if (trimmed.size() < 5 || trimmed[1] != ' ' || trimmed[2] != '=' || trimmed[3] != ' ') {
      Fail(lineNumber, "expected \"C = colour\", \"pixels\" or a ';' comment");
    }
    const char character = trimmed[0];
    // Extra spaces after "= " are trimmed away.
    const std::string_view name = Trim(trimmed.substr(4));
    const auto index = ColourIndex(name);
    if (!index) Fail(lineNumber, "unknown colour \"" + std::string(name) + "\"");
    if (!legend.emplace(character, *index).second) {
      Fail(lineNumber, std::string("character '") + character + "' given twice");
    }
  }
  if (!inPixels) throw std::runtime_error("no \"pixels\" line");
  // Only trailing blank rows go. A blank row in the middle stays and then fails the length check.
  while (!rows.empty() && Trim(rows.back()).empty()) {
    rows.pop_back();
    rowLines.pop_back();
  }
  if (rows.empty()) throw std::runtime_error("no rows after \"pixels\"");

  PixelMap map;
  map.size = static_cast<int>(rows.size());
  map.pixels.reserve(rows.size() * rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    // A map of 16 rows needs 16 characters in each row.
    if (rows[y].size() != rows.size()) {
      Fail(rowLines[y], "row of " + std::to_string(rows[y].size()) + " pixels in a map of " +
                            std::to_string(rows.size()) + " rows; the map must be square");
    }
    for (char character : rows[y]) {
      const auto found = legend.find(character);
      if (found == legend.end()) {
        Fail(rowLines[y], std::string("character '") + character + "' is not in the legend");
      }
      // Pixels are stored in reading order, top row first, as PixelMap::At expects.
      map.pixels.push_back(found->second);
    }
  }
  return map;
}

PixelMap ReadPixelMapFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return ParsePixelMap(text.str());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace resources

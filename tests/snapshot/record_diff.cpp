/*
 * Lists only the lines that differ between two records, "- " for a line found only in expected and
 * "+ " for one found only in actual. Shared lines are matched in order through a longest common
 * subsequence.
 */
#include "tests/snapshot/record_diff.h"

#include <algorithm>
#include <cstddef>

namespace snapshot {

std::vector<std::string> DiffLines(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual) {
  // Longest common subsequence, from the back, so that the walk below goes forwards.
  const std::size_t n = expected.size();
  const std::size_t m = actual.size();
  // common[i][j] is the longest common run of expected from i and actual from j; the extra row and
  // column stay 0.
  std::vector<std::vector<unsigned>> common(n + 1, std::vector<unsigned>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                              : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::vector<std::string> diff;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && expected[i] == actual[j]) {
      ++i;
      ++j;
    } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
      diff.push_back("- " + expected[i++]);
    } else {
      diff.push_back("+ " + actual[j++]);
    }
  }
  return diff;
}

}  // namespace snapshot

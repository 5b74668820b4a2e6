// The lines that differ between two records, in order: "- " for a line only in the expected
// record, "+ " for one only in the live program.
#pragma once

#include <string>
#include <vector>

namespace snapshot {

std::vector<std::string> DiffLines(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual);

}  // namespace snapshot

// The reference the permutation programs are checked against: every
// distinct arrangement of a multiset, as std::next_permutation lists them,
// each as the line the programs print: "%d " per number (the newline, which
// splitLines drops, left out).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

inline std::string numbersLine(const std::vector<int>& values) {
    std::string line;
    for (int value : values) {
        line += std::to_string(value) + " ";
    }
    return line;
}

// Lexicographic order, each distinct arrangement once.
inline std::vector<std::string> distinctArrangementLines(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    std::vector<std::string> lines;
    do {
        lines.push_back(numbersLine(values));
    } while (std::next_permutation(values.begin(), values.end()));
    return lines;
}

}  // namespace testsupport

// The values of a learner's function as its trace writes them, on the
// tool's side: the answer's returned values, written as the debugger's
// script (compare_learner_trace.py) writes what it reads in the program,
// so that the outermost calls' returns can be checked against the answer.
//
// Method: a number in decimal; a vector as [a, b, c], its first 8 elements
// then "...] (N elements)" when longer; a string quoted with C's escapes
// (\\, \", \n, \t, \xHH for the other bytes below 32 or from 127), its
// first 8 characters then "..." (N characters)" when longer.
//
// Cost: linear in the elements shown.

#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace compare {

constexpr size_t SHOWN_ELEMENTS = 8;  // of a vector or characters of a string

inline std::string shownValue(int value) {
    return std::to_string(value);
}

inline std::string shownValue(const std::string& value) {
    std::string written = "\"";
    for (size_t k = 0; k < value.size() && k < SHOWN_ELEMENTS; k++) {
        auto code = static_cast<unsigned char>(value[k]);
        if (code == '\\' || code == '"') {
            written += std::string("\\") + static_cast<char>(code);
        } else if (code == '\n') {
            written += "\\n";
        } else if (code == '\t') {
            written += "\\t";
        } else if (code < 0x20 || code >= 0x7f) {
            char escape[8];
            snprintf(escape, sizeof escape, "\\x%02x", code);
            written += escape;
        } else {
            written += static_cast<char>(code);
        }
    }
    if (value.size() > SHOWN_ELEMENTS) {
        return written + "...\" (" + std::to_string(value.size()) + " characters)";
    }
    return written + "\"";
}

template <typename Element>
std::string shownValue(const std::vector<Element>& values) {
    std::string written = "[";
    for (size_t k = 0; k < values.size() && k < SHOWN_ELEMENTS; k++) {
        written += (k == 0 ? "" : ", ") + shownValue(values[k]);
    }
    if (values.size() > SHOWN_ELEMENTS) {
        return written + ", ...] (" + std::to_string(values.size()) + " elements)";
    }
    return written + "]";
}

}  // namespace compare

// Tests of the first-occurrence scan on lists other than the built-in one:
// the values at both ends of the allowed range 0 to 9, a first occurrence in
// the first and in the last slot, and lists of one value and of ten.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

#define main first_occurrences_main
#include "first_occurrences.cpp"
#undef main

using testsupport::captureStdout;

namespace {

std::string linesFor(const std::vector<int>& values) {
    std::string lines;
    for (int value : values) {
        lines += "First occurrence of " + std::to_string(value) + "\n";
    }
    return lines;
}

}  // namespace

// Each list is a vector of exactly its values, so the sanitizers see a read
// past its end; the markers are indexed by value, so the values 0 and 9 are
// the markers' first and last slot.
TEST(FirstOccurrences, PrintsEachValueOnceInListOrder) {
    const struct {
        std::vector<int> list;
        std::vector<int> printed;
    } cases[] = {
        {{9, 0, 8, 1, 7, 2, 6, 3, 5, 4}, {9, 0, 8, 1, 7, 2, 6, 3, 5, 4}},  // ten distinct
        {std::vector<int>(10, 0), {0}},                                    // ten equal
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 9}, {4, 9}},  // a first occurrence in the last slot
        {{9, 9, 0, 9, 0}, {9, 0}},                 // repeats of both limits
        {{}, {}},
    };
    for (const auto& test : cases) {
        const std::vector<int> list = test.list;
        EXPECT_EQ(captureStdout(
                      [&] { printFirstOccurrences(list.data(), static_cast<int>(list.size())); }),
                  linesFor(test.printed))
            << list.size() << " values";
    }
}

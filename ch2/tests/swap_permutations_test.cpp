// Tests of the exchange recursion on arrays other than the built-in one:
// every permutation once for distinct values, the fixed prefix, the restored
// array and the repeats equal values produce.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "permutation_reference.h"

#define main swap_permutations_main
#include "swap_permutations.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::splitLines;

namespace {

// What permutation(arr, size, n) prints for these values; the array must be
// back in its first order afterwards.
std::string permutationsOf(const std::vector<int>& values, int n = 0) {
    std::vector<int> arr = values;
    std::string out =
        captureStdout([&] { permutation(arr.data(), static_cast<int>(arr.size()), n); });
    EXPECT_EQ(arr, values) << "the array is not restored";
    return out;
}

}  // namespace

TEST(SwapPermutations, PrintsEveryPermutationOnceForSizesZeroToSix) {
    long factorial = 1;
    for (int size = 0; size <= 6; size++) {
        SCOPED_TRACE("size " + std::to_string(size));
        factorial *= size > 0 ? size : 1;
        std::vector<int> values;
        for (int k = 1; k <= size; k++) {
            values.push_back(k * 10 - 25);  // distinct, negative ones too
        }
        const std::string out = permutationsOf(values);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n');
        const std::vector<std::string> lines = splitLines(out);
        EXPECT_EQ(static_cast<long>(lines.size()), factorial);
        EXPECT_EQ(lines.front(), testsupport::numbersLine(values)) << "first line";
        const std::set<std::string> printed(lines.begin(), lines.end());
        EXPECT_EQ(printed.size(), lines.size()) << "a line is printed twice";
        const std::vector<std::string> all = testsupport::distinctArrangementLines(values);
        EXPECT_EQ(printed, std::set<std::string>(all.begin(), all.end()));
    }
    EXPECT_EQ(permutationsOf({}), "\n");
    EXPECT_EQ(permutationsOf({8}), "8 \n");
}

TEST(SwapPermutations, KeepsTheFixedPrefixAndRepeatsEqualValues) {
    EXPECT_EQ(permutationsOf({1, 2, 3, 4}, 2), "1 2 3 4 \n1 2 4 3 \n");
    EXPECT_EQ(permutationsOf({1, 2, 3}, 3), "1 2 3 \n");
    // A start beyond the end prints nothing (the vector holds exactly the
    // values, so the sanitizers see any read past them).
    EXPECT_EQ(permutationsOf({1, 2, 3}, 4), "");
    EXPECT_EQ(permutationsOf({}, 1), "");
    // Equal values are not told apart: 3! lines, each distinct one twice.
    EXPECT_EQ(permutationsOf({2, 2, 5}), "2 2 5 \n2 5 2 \n2 2 5 \n2 5 2 \n5 2 2 \n5 2 2 \n");
}

// Tests of the recursive binary search on arrays other than the built-in
// one, against a linear scan; the index among repeats, the ends of a range
// and the keys just outside it, with the line reported for each.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

#define main bisect_halving_main
#include "bisect_halving.cpp"
#undef main

using testsupport::captureStdout;

TEST(BisectHalving, FindsTheBuiltInValuesAndMissesTheOthers) {
    const int a[] = {1, 3, 5, 7, 9};
    const int expected[] = {-1, 0, -1, 1, -1, 2, -1, 3, -1, 4, -1};  // keys 0 .. 10
    for (int key = 0; key <= 10; key++) {
        EXPECT_EQ(RecursionHalfSearch(a, 0, 4, key), expected[key]) << "key " << key;
    }
}

TEST(BisectHalving, AgreesWithALinearScanOnEveryRange) {
    std::mt19937 rng(609);
    for (int round = 0; round < 300; round++) {
        const int size = testsupport::randomInt(rng, 0, 30);
        std::vector<int> a = testsupport::randomInts(rng, size, -10, 10);
        std::sort(a.begin(), a.end());
        const int left = testsupport::randomInt(rng, 0, size);
        const int right = testsupport::randomInt(rng, left - 1, size - 1);
        for (int key = -11; key <= 11; key++) {
            SCOPED_TRACE("round " + std::to_string(round) + ", key " + std::to_string(key));
            bool present = false;
            for (int k = left; k <= right; k++) {
                present = present || a[static_cast<size_t>(k)] == key;
            }
            const int index = RecursionHalfSearch(a.data(), left, right, key);
            if (!present) {
                EXPECT_EQ(index, -1);
            } else {
                ASSERT_GE(index, left);
                ASSERT_LE(index, right);
                EXPECT_EQ(a[static_cast<size_t>(index)], key);
            }
        }
    }
}

// The range 1 .. 5 of an array whose two slots outside it hold the keys just
// below and just above the range, so a probe outside the range would find
// them; the vector has exactly these slots, so the sanitizers also report a
// read past either end of the array.
TEST(BisectHalving, FindsBothEndsAndMissesJustOutsideWithoutLeavingTheRange) {
    const std::vector<int> a = {0, 1, 3, 5, 7, 9, 10};
    const struct {
        int left;
        int right;
        int key;
        int index;
        const char* line;
    } cases[] = {
        {1, 5, 0, -1, "Element not found\n"},         // below the smallest, in the slot before
        {1, 5, 1, 1, "Element found at index 1\n"},   // the first element
        {1, 5, 4, -1, "Element not found\n"},         // between two elements
        {1, 5, 9, 5, "Element found at index 5\n"},   // the last element
        {1, 5, 10, -1, "Element not found\n"},        // above the largest, in the slot after
        {0, 6, -1, -1, "Element not found\n"},        // the whole array: below its first slot
        {0, 6, 0, 0, "Element found at index 0\n"},   // its first slot
        {0, 6, 10, 6, "Element found at index 6\n"},  // its last slot
        {0, 6, 11, -1, "Element not found\n"},        // above its last slot
    };
    for (const auto& test : cases) {
        SCOPED_TRACE("key " + std::to_string(test.key) + " over " + std::to_string(test.left) +
                     " .. " + std::to_string(test.right));
        const int index = RecursionHalfSearch(a.data(), test.left, test.right, test.key);
        EXPECT_EQ(index, test.index);
        EXPECT_EQ(captureStdout([index] { report(index); }), test.line);
    }
}

// Among equal values the first probe that hits is returned, which need not
// be the first occurrence.
TEST(BisectHalving, AmongRepeatsReturnsTheFirstProbeThatHits) {
    const struct {
        std::vector<int> a;
        int left;
        int right;
        int key;
        int index;
    } cases[] = {
        {{1, 2, 2, 2}, 0, 3, 2, 1},              // the first probe, (0 + 3) / 2
        {{2, 2, 2, 2, 2}, 0, 4, 2, 2},           // the first probe, not slot 0
        {{1, 3, 3, 3, 3, 3, 3}, 0, 6, 3, 3},     // the first probe, not slot 1
        {{1, 3, 3, 3, 3, 3, 3}, 4, 6, 3, 5},     // the middle of the range, not of the array
        {{1, 1, 2, 2, 2, 2, 2, 2}, 0, 7, 1, 1},  // the second probe, after a larger value
    };
    for (const auto& test : cases) {
        EXPECT_EQ(RecursionHalfSearch(test.a.data(), test.left, test.right, test.key), test.index)
            << "key " << test.key << " over " << test.left << " .. " << test.right;
    }
}

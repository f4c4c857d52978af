// Tests of the recursive binary search on arrays other than the built-in
// one, against a linear scan.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random_cases.h"

#define main bisect_halving_main
#include "bisect_halving.cpp"
#undef main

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

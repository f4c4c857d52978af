// Tests of the recursive maximum on arrays other than the built-in one,
// against a linear scan, and its refusal of an empty array.

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

// The program's source is compiled into this test with its main renamed, because a second main
// would clash with the test runner's.
#define main largest_by_recursion_main
#include "largest_by_recursion.cpp"
#undef main

TEST(LargestByRecursion, AgreesWithALinearScan) {
    std::mt19937 rng(610);
    std::vector<std::vector<int>> arrays = {
        {7}, {-7}, {9, 1, 2}, {1, 9, 2}, {1, 2, 9}, {4, 4, 4}, {-5, -1, -3}, {INT_MIN, INT_MAX},
    };
    for (int size = 1; size <= 200; size += 7) {
        arrays.push_back(testsupport::randomInts(rng, size, -1000, 1000));
        // With every value below zero, a maximum that started from 0 instead of from an element
        // would come out wrong.
        arrays.push_back(testsupport::randomInts(rng, size, -1000, -1));
    }
    for (const std::vector<int>& arr : arrays) {
        SCOPED_TRACE(std::to_string(arr.size()) + " elements from " + std::to_string(arr[0]));
        int largest = arr[0];
        for (int value : arr) {
            largest = std::max(largest, value);
        }
        EXPECT_EQ(findMax(arr.data(), static_cast<int>(arr.size())), largest);
    }
}

TEST(LargestByRecursion, RefusesAnEmptyArray) {
    const int arr[] = {1};
    for (int size : {0, -3}) {
        // The refusal ends the process with status 1, so each call runs in a child and the test
        // itself survives. The array does hold one element; only the size passed, 0 or -3, makes
        // it empty.
        auto child = testsupport::runInChild([&] { findMax(arr, size); });
        EXPECT_TRUE(child.exited);
        EXPECT_EQ(child.status, 1);
        EXPECT_EQ(child.err,
                  "findMax: size must be at least 1, got " + std::to_string(size) + "\n");
        EXPECT_EQ(child.out, "");
    }
}

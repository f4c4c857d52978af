// Tests of the forward-scan quicksort on arrays other than the built-in one:
// the sort against std::sort, and partitions whose outcome is known.

#include <vector>

#include <gtest/gtest.h>

#include "sort_cases.h"

#define main quicksort_mark_scan_main
#include "quicksort_mark_scan.cpp"
#undef main

using testsupport::EqualValues;

TEST(QuicksortMarkScan, SortsEveryArrayLikeStdSort) {
    testsupport::expectSortsLikeStdSort(quickSort);
}

TEST(QuicksortMarkScan, PartitionPutsEqualValuesAfterThePivot) {
    testsupport::expectPartitionSides(getIndex, EqualValues::After);
}

TEST(QuicksortMarkScan, PartitionsKnownRanges) {
    testsupport::expectPartitions(
        getIndex,
        {
            // The partitions of the built-in data, in the order the sort makes them.
            {"built-in 1", {3, 5, 2, 6, 1, 4, -1, 9, 0}, 0, 8, 4, {0, 2, 1, -1, 3, 4, 6, 9, 5}},
            {"built-in 2", {0, 2, 1, -1, 3, 4, 6, 9, 5}, 0, 3, 1, {-1, 0, 1, 2, 3, 4, 6, 9, 5}},
            {"built-in 3", {-1, 0, 1, 2, 3, 4, 6, 9, 5}, 2, 3, 2, {-1, 0, 1, 2, 3, 4, 6, 9, 5}},
            {"built-in 4", {-1, 0, 1, 2, 3, 4, 6, 9, 5}, 5, 8, 5, {-1, 0, 1, 2, 3, 4, 6, 9, 5}},
            {"built-in 5", {-1, 0, 1, 2, 3, 4, 6, 9, 5}, 6, 8, 7, {-1, 0, 1, 2, 3, 4, 5, 6, 9}},
            {"nothing smaller: the pivot stays at low", {3, 5, 4, 3, 9}, 0, 4, 0, {3, 5, 4, 3, 9}},
            {"all smaller: pivot to high, high to low", {9, 3, 1, 7}, 0, 3, 3, {7, 3, 1, 9}},
            {"copies of the pivot end after it", {3, 3, 1, 3, 5}, 0, 4, 1, {1, 3, 3, 3, 5}},
            {"all equal: the pivot stays at the left end", {4, 4, 4}, 0, 2, 0, {4, 4, 4}},
        });
}

// Tests of the hole-filling quicksort on arrays other than the built-in one:
// the sort against std::sort, and partitions whose outcome is known.

#include <vector>

#include <gtest/gtest.h>

#include "sort_cases.h"

#define main quicksort_hole_fill_main
#include "quicksort_hole_fill.cpp"
#undef main

using testsupport::EqualValues;

TEST(QuicksortHoleFill, SortsEveryArrayLikeStdSort) {
    testsupport::expectSortsLikeStdSort(quickSort);
}

TEST(QuicksortHoleFill, PartitionKeepsEveryValueOnItsSide) {
    testsupport::expectPartitionSides(getIndex, EqualValues::EitherSide);
}

TEST(QuicksortHoleFill, PartitionsKnownRanges) {
    testsupport::expectPartitions(
        getIndex,
        {
            // The partitions of the built-in data, in the order the sort makes them.
            {"built-in 1", {1, 5, 8, 2, 0, -1, 6}, 0, 6, 2, {-1, 0, 1, 2, 8, 5, 6}},
            {"built-in 2", {-1, 0, 1, 2, 8, 5, 6}, 0, 1, 0, {-1, 0, 1, 2, 8, 5, 6}},
            {"built-in 3", {-1, 0, 1, 2, 8, 5, 6}, 3, 6, 3, {-1, 0, 1, 2, 8, 5, 6}},
            {"built-in 4", {-1, 0, 1, 2, 8, 5, 6}, 4, 6, 6, {-1, 0, 1, 2, 6, 5, 8}},
            {"built-in 5", {-1, 0, 1, 2, 6, 5, 8}, 4, 5, 5, {-1, 0, 1, 2, 5, 6, 8}},
            {"nothing smaller: pivot stays at low", {2, 5, 3, 2}, 0, 3, 0, {2, 5, 3, 2}},
            {"all smaller: pivot lands at high", {9, 3, 1, 7}, 0, 3, 3, {7, 3, 1, 9}},
            {"copies of the pivot on both sides", {3, 3, 1, 3, 5}, 0, 4, 2, {1, 3, 3, 3, 5}},
            {"all equal: the lower bound", {4, 4, 4, 4}, 0, 3, 0, {4, 4, 4, 4}},
        });
}

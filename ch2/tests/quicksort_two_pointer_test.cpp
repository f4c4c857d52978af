// Tests of the two-pointer quicksort on arrays other than the built-in one:
// the sort against std::sort, and partitions whose outcome is known.

#include <vector>

#include <gtest/gtest.h>

#include "sort_cases.h"

#define main quicksort_two_pointer_main
#include "quicksort_two_pointer.cpp"
#undef main

using testsupport::EqualValues;

TEST(QuicksortTwoPointer, SortsEveryArrayLikeStdSort) {
    testsupport::expectSortsLikeStdSort(quicksort);
}

TEST(QuicksortTwoPointer, PartitionPutsEqualValuesBeforeThePivot) {
    testsupport::expectPartitionSides(partition, EqualValues::Before);
}

TEST(QuicksortTwoPointer, PartitionsKnownRanges) {
    testsupport::expectPartitions(
        partition,
        {
            // The partitions of the built-in data, in the order the sort makes them;
            // the first pivot is the largest value and is swapped to the end.
            {"built-in 1", {10, 7, 8, 9, 1, 5}, 0, 5, 5, {5, 7, 8, 9, 1, 10}},
            {"built-in 2", {5, 7, 8, 9, 1, 10}, 0, 4, 1, {1, 5, 8, 9, 7, 10}},
            {"built-in 3", {1, 5, 8, 9, 7, 10}, 2, 4, 3, {1, 5, 7, 8, 9, 10}},
            {"sorted: the pivot stays in place", {1, 2, 3, 4}, 0, 3, 0, {1, 2, 3, 4}},
            {"all equal: the pivot goes to the right end", {4, 4, 4, 4}, 0, 3, 3, {4, 4, 4, 4}},
            {"copies of the pivot end before it", {5, 5, 3, 5, 8, 5}, 0, 5, 4, {5, 5, 3, 5, 5, 8}},
            {"negative pivot", {-2, 3, -5, -2, 0}, 0, 4, 2, {-5, -2, -2, 3, 0}},
        });
}

// The one table of generated arrays every quicksort is checked against, and
// the checks that use it: a sort must agree with std::sort and touch nothing
// outside its range, and a partition must leave the pivot at the index it
// returns with smaller values before it, larger ones after it, and values
// equal to it on the side its scheme sends them to.
#pragma once

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random_cases.h"

namespace testsupport {

struct SortCase {
    std::string name;
    std::vector<int> values;
};

inline std::vector<SortCase> sortCases() {
    std::mt19937 rng(6151);
    std::vector<int> sorted(1000);
    for (size_t k = 0; k < sorted.size(); ++k) {
        sorted[k] = static_cast<int>(k) * 3 - 1000;
    }
    std::vector<int> reversed(sorted.rbegin(), sorted.rend());
    std::vector<SortCase> cases = {
        {"empty", {}},
        {"one element", {42}},
        {"two in order", {1, 2}},
        {"two reversed", {2, 1}},
        {"two equal", {5, 5}},
        {"sorted", sorted},
        {"reversed", reversed},
        {"all equal", std::vector<int>(1000, 7)},
        {"many duplicates", randomInts(rng, 2000, 0, 4)},
        {"negatives", randomInts(rng, 500, -1000, -1)},
        {"extremes", {INT_MAX, INT_MIN, 0, -1, INT_MAX, 1, INT_MIN, 0}},
    };
    for (int size : {3, 4, 5, 8, 17, 100, 2000}) {
        cases.push_back({"random", randomInts(rng, size, -size, size)});
        cases.push_back({"random, wide range", randomInts(rng, size, INT_MIN, INT_MAX)});
    }
    return cases;
}

inline std::string describe(const SortCase& sortCase) {
    return sortCase.name + ", " + std::to_string(sortCase.values.size()) + " elements";
}

// sort(arr, low, high) sorts arr[low] .. arr[high], inclusive.
using RangeSort = std::function<void(int[], int, int)>;

// Every case sorted whole, and again as the middle of a longer array whose
// guards outside the range would move if the sort strayed over its ends.
inline void expectSortsLikeStdSort(const RangeSort& sort) {
    for (const SortCase& sortCase : sortCases()) {
        SCOPED_TRACE(describe(sortCase));
        const int n = static_cast<int>(sortCase.values.size());
        std::vector<int> expected = sortCase.values;
        std::sort(expected.begin(), expected.end());

        std::vector<int> whole = sortCase.values;
        sort(whole.data(), 0, n - 1);
        EXPECT_EQ(whole, expected);

        std::vector<int> framed = {INT_MAX, INT_MAX};
        framed.insert(framed.end(), sortCase.values.begin(), sortCase.values.end());
        framed.insert(framed.end(), {INT_MIN, INT_MIN});
        sort(framed.data(), 2, n + 1);
        std::vector<int> expectedFramed = {INT_MAX, INT_MAX};
        expectedFramed.insert(expectedFramed.end(), expected.begin(), expected.end());
        expectedFramed.insert(expectedFramed.end(), {INT_MIN, INT_MIN});
        EXPECT_EQ(framed, expectedFramed);
    }
}

// partition(arr, low, high) partitions arr[low] .. arr[high] around
// arr[low] and returns the pivot's final index.
using RangePartition = std::function<int(int[], int, int)>;

// A partition whose outcome is known: the index returned and the array after.
struct PartitionCase {
    std::string what;
    std::vector<int> before;
    int low;
    int high;
    int index;
    std::vector<int> after;
};

inline void expectPartitions(const RangePartition& partition,
                             const std::vector<PartitionCase>& cases) {
    for (const PartitionCase& known : cases) {
        SCOPED_TRACE(known.what);
        std::vector<int> arr = known.before;
        EXPECT_EQ(partition(arr.data(), known.low, known.high), known.index);
        EXPECT_EQ(arr, known.after);
    }
}

// Where a scheme puts the values equal to the pivot: all before it, all
// after it, or on either side.
enum class EqualValues { Before, After, EitherSide };

// Every case of two or more elements partitioned whole: the result is a
// rearrangement of the input, the pivot stands at the returned index, and
// every other value is on its side of it.
inline void expectPartitionSides(const RangePartition& partition, EqualValues equal) {
    for (const SortCase& sortCase : sortCases()) {
        const int n = static_cast<int>(sortCase.values.size());
        if (n < 2) {
            continue;
        }
        SCOPED_TRACE(describe(sortCase));
        std::vector<int> arr = sortCase.values;
        const int pivot = arr[0];
        const int index = partition(arr.data(), 0, n - 1);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, n);
        EXPECT_EQ(arr[static_cast<size_t>(index)], pivot);
        std::vector<int> before = sortCase.values;
        std::vector<int> after = arr;
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "values lost or duplicated";

        int misplaced = 0;
        for (int k = 0; k < n; ++k) {
            const int value = arr[static_cast<size_t>(k)];
            if (k < index) {
                misplaced += value > pivot || (value == pivot && equal == EqualValues::After);
            } else if (k > index) {
                misplaced += value < pivot || (value == pivot && equal == EqualValues::Before);
            }
        }
        EXPECT_EQ(misplaced, 0) << "values on the wrong side of the pivot " << pivot << " at index "
                                << index;
    }
}

}  // namespace testsupport

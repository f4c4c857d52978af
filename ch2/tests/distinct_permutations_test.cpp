// Tests of the distinct permutations on multisets other than the built-in
// one: each distinct arrangement exactly once, as std::next_permutation
// lists them, after the exchange sort; the order of the whole listing from
// unsorted input, and the ranges with nothing left to permute.

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "permutation_reference.h"
#include "random_cases.h"

#define main distinct_permutations_main
#include "distinct_permutations.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::splitLines;

TEST(DistinctPermutations, ExchangeSortSortsAscending) {
    std::mt19937 rng(613);
    for (int size = 0; size <= 12; size++) {
        std::vector<int> arr = testsupport::randomInts(rng, size, -5, 5);
        std::vector<int> expected = arr;
        std::sort(expected.begin(), expected.end());
        exchangeSort(arr.data(), size);
        EXPECT_EQ(arr, expected) << "size " << size;
    }
}

TEST(DistinctPermutations, PrintsEachDistinctArrangementOnce) {
    std::mt19937 rng(1213);
    std::vector<std::vector<int>> multisets = {
        {2, 2, 2}, {1, 1, 2, 2}, {3, 1, 2, 1}, {0, 99, 0, 99, 50}, {7}, {4, 4, 1, 4, 1, 9},
    };
    for (int size = 2; size <= 7; size++) {
        multisets.push_back(testsupport::randomInts(rng, size, 0, 3));
        multisets.push_back(testsupport::randomInts(rng, size, 0, 99));
    }
    for (const std::vector<int>& multiset : multisets) {
        SCOPED_TRACE("multiset " + testsupport::numbersLine(multiset));
        std::vector<int> arr = multiset;
        const int size = static_cast<int>(arr.size());
        exchangeSort(arr.data(), size);
        const std::vector<int> sorted = arr;
        const std::string out = captureStdout([&] { permutation(arr.data(), size, 0); });
        EXPECT_EQ(arr, sorted) << "the array is not back in sorted order";

        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n');
        const std::vector<std::string> lines = splitLines(out);
        const std::vector<std::string> all = testsupport::distinctArrangementLines(multiset);
        EXPECT_EQ(lines.size(), all.size());
        EXPECT_EQ(lines.front(), testsupport::numbersLine(sorted)) << "first line";
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()),
                  std::set<std::string>(all.begin(), all.end()));
    }
}

TEST(DistinctPermutations, KnownCounts) {
    std::vector<int> equal = {2, 2, 2};
    EXPECT_EQ(captureStdout([&] { permutation(equal.data(), 3, 0); }), "2 2 2 \n");
    std::vector<int> unsorted = {3, 1, 2, 1};
    exchangeSort(unsorted.data(), 4);
    const std::vector<std::string> lines =
        splitLines(captureStdout([&] { permutation(unsorted.data(), 4, 0); }));
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(lines.front(), "1 1 2 3 ");
    EXPECT_EQ(captureStdout([&] { permutation(unsorted.data(), 0, 0); }), "\n");
}

// The whole listing from unsorted input: sorted first, then the arrangements
// in the order of the exchange recursion (not lexicographic: 3 2 2 1 comes
// before 3 2 1 2).
TEST(DistinctPermutations, ListsUnsortedInputAfterSortingInTheRecursionsOrder) {
    std::vector<int> arr = {3, 2, 2, 1};
    const std::string out = captureStdout([&] { printDistinctPermutations(arr.data(), 4); });
    EXPECT_EQ(out,
              "1 2 2 3 \n1 2 3 2 \n1 3 2 2 \n2 1 2 3 \n2 1 3 2 \n2 2 1 3 \n"
              "2 2 3 1 \n2 3 2 1 \n2 3 1 2 \n3 2 2 1 \n3 2 1 2 \n3 1 2 2 \n");
    EXPECT_EQ(arr, std::vector<int>({1, 2, 2, 3})) << "the array is left sorted";
}

// Nothing left to permute: at the end the array is printed as it stands; a
// start beyond the end prints nothing. Each vector holds exactly its values,
// so the sanitizers see any read past them.
TEST(DistinctPermutations, PrintsTheArrayAtTheEndAndNothingBeyondIt) {
    const struct {
        std::vector<int> arr;
        int n;
        const char* out;
    } cases[] = {
        {{3, 1, 2}, 3, "3 1 2 \n"},
        {{3, 1, 2}, 4, ""},
        {{}, 1, ""},
    };
    for (const auto& test : cases) {
        std::vector<int> arr = test.arr;
        const int size = static_cast<int>(arr.size());
        EXPECT_EQ(captureStdout([&] { permutation(arr.data(), size, test.n); }), test.out)
            << size << " elements from position " << test.n;
        EXPECT_EQ(arr, test.arr);
    }
}

// Tests of the backtracking knapsack on instances other than the built-in
// one: the best value against the brute-force reference, the reported
// choice, and the tie rule of the value ceiling.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define main knapsack_backtrack_main
#include "knapsack_backtrack.cpp"
#undef main

#include "knapsack_reference.h"

using testsupport::KnapsackInstance;

namespace {

struct Search {
    int bestValue;
    std::vector<int> bestWay;
    std::vector<int> way;  // as the search left it
};

Search search(const KnapsackInstance& instance) {
    const size_t n = instance.weights.size();
    std::vector<Goods> goodArr(n);
    for (size_t k = 0; k < n; ++k) {
        goodArr[k] = {instance.weights[k], instance.values[k]};
    }
    Search result{0, std::vector<int>(n, 0), std::vector<int>(n, 0)};
    result.bestValue = dfs(goodArr.data(), static_cast<int>(n), instance.capacity,
                           result.way.data(), result.bestWay.data(), 0, 0, 0, 0);
    return result;
}

std::string describe(const KnapsackInstance& instance) {
    std::string text = "capacity " + std::to_string(instance.capacity) + ", weight/value";
    for (size_t k = 0; k < instance.weights.size(); ++k) {
        text +=
            " " + std::to_string(instance.weights[k]) + "/" + std::to_string(instance.values[k]);
    }
    return text;
}

}  // namespace

TEST(KnapsackBacktrack, FindsTheBestValueAndAChoiceThatReachesIt) {
    std::mt19937 rng(20260508);
    for (int round = 0; round < 500; ++round) {
        // Few distinct values make ties between choices common.
        KnapsackInstance instance = testsupport::randomKnapsack(
            rng, testsupport::randomInt(rng, 0, 12), 10, round % 2 == 0 ? 4 : 30);
        SCOPED_TRACE(describe(instance));
        Search result = search(instance);
        EXPECT_EQ(result.bestValue, testsupport::bruteForceKnapsack(instance));
        testsupport::KnapsackChoice totals = testsupport::choiceTotals(instance, result.bestWay);
        EXPECT_LE(totals.weight, instance.capacity);
        EXPECT_EQ(totals.value, result.bestValue);
        EXPECT_EQ(result.way, std::vector<int>(instance.weights.size(), 0));
    }
}

TEST(KnapsackBacktrack, CapacityZeroTakesNothing) {
    Search result = search({{1, 2, 3}, {5, 6, 7}, 0});
    EXPECT_EQ(result.bestValue, 0);
    EXPECT_EQ(result.bestWay, (std::vector<int>{0, 0, 0}));
}

TEST(KnapsackBacktrack, NoParcelsGiveValueZero) {
    EXPECT_EQ(search({{}, {}, 5}).bestValue, 0);
}

TEST(KnapsackBacktrack, LeaveBranchWithCeilingEqualToTheBestIsSearched) {
    // Either parcel alone fills the knapsack. Taking the first gives 5; the
    // root's leave branch has the ceiling 5, equal to the best, so it is
    // searched and its leaf, the second parcel, becomes the choice.
    Search result = search({{1, 1}, {5, 5}, 1});
    EXPECT_EQ(result.bestValue, 5);
    EXPECT_EQ(result.bestWay, (std::vector<int>{0, 1}));
}

// Weights and values of 0. Every leaf the search reaches records its choice,
// so of equal values the last leaf reached is reported.
TEST(KnapsackBacktrack, WeightlessAndWorthlessParcels) {
    struct Case {
        const char* what;
        KnapsackInstance instance;
        int bestValue;
        std::vector<int> bestWay;
    };
    const std::vector<Case> cases = {
        // Taking both gives 5; leaving the worthless one has the ceiling 5,
        // equal to the best, and its leaf comes last.
        {"a worthless parcel after a valuable one", {{1, 1}, {5, 0}, 2}, 5, {1, 0}},
        // The take leaf and then the leave leaf, both of value 0.
        {"a worthless parcel alone", {{2}, {0}, 5}, 0, {0}},
        // A weightless parcel fits even at capacity 0 and the other never
        // does; the root's leave branch (ceiling 4) is searched but reaches
        // no leaf.
        {"a weightless parcel at capacity 0", {{0, 1}, {3, 4}, 0}, 3, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Search result = search(c.instance);
        EXPECT_EQ(result.bestValue, c.bestValue);
        EXPECT_EQ(result.bestWay, c.bestWay);
        EXPECT_EQ(result.bestValue, testsupport::bruteForceKnapsack(c.instance));
    }
}

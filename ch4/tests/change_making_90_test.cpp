// Tests of the greedy change table on amounts other than the built-in one:
// an amount of 0, counts added to what the rows hold, and generated amounts
// paid out in full, greedily, in two lists of denominations.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#define main change_making_90_main
#include "change_making_90.cpp"
#undef main

namespace {

using Plan = std::vector<std::vector<int>>;  // rows of (denomination, count)

// Runs makeGreedyChange on rows of the given denominations (at most six)
// and starting counts, and returns the rows it leaves.
Plan pay(int amount, const std::vector<int>& denominations, const std::vector<int>& counts) {
    int plan[6][2];
    int size = static_cast<int>(denominations.size());
    for (int i = 0; i < size; i++) {
        plan[i][0] = denominations[static_cast<size_t>(i)];
        plan[i][1] = counts[static_cast<size_t>(i)];
    }
    makeGreedyChange(amount, plan, size);
    Plan result;
    for (int i = 0; i < size; i++) {
        result.push_back({plan[i][0], plan[i][1]});
    }
    return result;
}

const std::vector<int> builtIn = {50, 20, 10, 5, 2, 1};
const std::vector<int> zeros(6, 0);

}  // namespace

TEST(ChangeMaking, AmountZeroGivesZeroOfEveryDenomination) {
    EXPECT_EQ(pay(0, builtIn, zeros), (Plan{{50, 0}, {20, 0}, {10, 0}, {5, 0}, {2, 0}, {1, 0}}));
}

TEST(ChangeMaking, CountsAreAddedToWhatTheRowsHold) {
    EXPECT_EQ(pay(78, builtIn, {1, 1, 1, 1, 1, 1}),
              (Plan{{50, 2}, {20, 2}, {10, 1}, {5, 2}, {2, 2}, {1, 2}}));
}

TEST(ChangeMaking, EveryAmountIsPaidOutInFullLargestFirst) {
    const std::vector<std::vector<int>> lists = {builtIn, {25, 10, 5, 1}, {9, 4, 1}};
    for (const std::vector<int>& denominations : lists) {
        for (int amount = 0; amount <= 500; amount++) {
            SCOPED_TRACE("amount " + std::to_string(amount) + ", largest " +
                         std::to_string(denominations[0]));
            Plan plan = pay(amount, denominations, std::vector<int>(denominations.size(), 0));
            int paid = 0;
            // Going from the smallest up: what the smaller pieces pay is
            // always less than the next larger denomination, or the greedy
            // choice would have taken one more of that one.
            for (size_t i = plan.size(); i-- > 0;) {
                EXPECT_GE(plan[i][1], 0);
                if (i + 1 < plan.size()) {
                    EXPECT_LT(paid, plan[i][0]);
                }
                paid += plan[i][0] * plan[i][1];
            }
            EXPECT_EQ(paid, amount);
        }
    }
}

// Tests of the greedy payout on amounts other than the built-in one: the
// count of every note for amounts that need the largest note more than once
// and the smallest at all, an amount of 0, and a shorter list of
// denominations that leaves the slots after it alone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#define main change_making_85_main
#include "change_making_85.cpp"
#undef main

namespace {

// Runs payOut over the given denominations (at most six) on a count array
// whose slots all start at -1, and returns all six slots.
std::vector<int> counts(int amount, const std::vector<int>& denominations) {
    int num[6] = {-1, -1, -1, -1, -1, -1};
    payOut(amount, denominations.data(), num, static_cast<int>(denominations.size()));
    return std::vector<int>(num, num + 6);
}

const std::vector<int> builtIn = {100, 50, 20, 10, 5, 1};

}  // namespace

TEST(PayOut, CountsEveryNoteLargestFirst) {
    struct Case {
        int amount;
        std::vector<int> num;
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0, 0, 0}},   {4, {0, 0, 0, 0, 0, 4}},   {91, {0, 1, 2, 0, 0, 1}},
        {100, {1, 0, 0, 0, 0, 0}}, {185, {1, 1, 1, 1, 1, 0}}, {286, {2, 1, 1, 1, 1, 1}},
        {399, {3, 1, 2, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount));
        EXPECT_EQ(counts(c.amount, builtIn), c.num);
    }
}

TEST(PayOut, WritesOnlyTheSlotsOfItsDenominations) {
    EXPECT_EQ(counts(26, {9, 4, 1}), (std::vector<int>{2, 2, 0, -1, -1, -1}));
    EXPECT_EQ(counts(7, {}), (std::vector<int>(6, -1)));
}

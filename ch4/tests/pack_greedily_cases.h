// The tests of computeRatios and packGreedily shared by the two ratio
// knapsack programs. Each program has its own Item and functions; a test
// file includes its program's source (main renamed) and then this header,
// which tests whichever functions that source defined.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

namespace pack_greedily_cases {

// Items of the given (weight, value), in the order given; the pass does not
// read the ratio.
inline std::vector<Item> itemsOf(const std::vector<std::pair<int, int>>& pairs) {
    std::vector<Item> items;
    for (const auto& [weight, value] : pairs) {
        items.push_back({weight, value, 0});
    }
    return items;
}

struct Pass {
    std::string out;
    int total;
    std::vector<bool> taken;
};

// Runs packGreedily on at most 15 items, with every taken flag first set to
// the opposite of what the pass should leave in it, so that each one must be
// written, and one more flag after them that must stay as it is.
inline Pass pack(const std::vector<Item>& items, int capacity, const std::vector<bool>& expected) {
    const int n = static_cast<int>(items.size());
    bool taken[16];
    EXPECT_LT(items.size(), sizeof taken);
    for (size_t k = 0; k < sizeof taken; k++) {
        taken[k] = k < expected.size() ? !expected[k] : true;
    }
    Pass pass{"", 0, {}};
    pass.out = testsupport::captureStdout(
        [&] { pass.total = packGreedily(items.data(), n, capacity, taken); });
    pass.taken.assign(taken, taken + n);
    EXPECT_TRUE(taken[n]) << "the flag after the last item is not written";
    return pass;
}

// What the pass prints for the taken items.
inline std::string report(const std::vector<Item>& items, const std::vector<bool>& taken) {
    std::string out = "背包装入物品:\n";
    for (size_t k = 0; k < items.size(); k++) {
        if (taken[k]) {
            out += "重量为：" + std::to_string(items[k].weight) + "的物品被选中了\n";
        }
    }
    return out;
}

}  // namespace pack_greedily_cases

// Items given in ratio order, as the pass gets them after sortItems.
TEST(PackGreedily, TakesEveryItemThatStillFitsInOnePass) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> items;
        int capacity;
        std::vector<bool> taken;
        int total;
    };
    const std::vector<Case> cases = {
        {"an exact fit is taken and leaves nothing for the rest",
         {{4, 8}, {6, 6}, {1, 1}},
         10,
         {true, true, false},
         14},
        {"the first item filling the knapsack exactly", {{10, 10}, {1, 5}}, 10, {true, false}, 10},
        // After 6, 4 is left: 5 no longer fits, 3 does, and then 2 does not.
        {"an item passed over, a later one taken",
         {{6, 12}, {5, 9}, {3, 5}, {2, 3}},
         10,
         {true, false, true, false},
         17},
        {"the last item taken as an exact fit after a skip",
         {{8, 8}, {3, 3}, {2, 1}},
         10,
         {true, false, true},
         9},
        {"nothing fits", {{5, 5}, {6, 1}}, 4, {false, false}, 0},
        {"no capacity takes only items of weight 0",
         {{0, 3}, {1, 1}, {0, 0}},
         0,
         {true, false, true},
         3},
        {"no items", {}, 5, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Item> items = pack_greedily_cases::itemsOf(c.items);
        const pack_greedily_cases::Pass pass =
            pack_greedily_cases::pack(items, c.capacity, c.taken);
        EXPECT_EQ(pass.taken, c.taken);
        EXPECT_EQ(pass.total, c.total);
        EXPECT_EQ(pass.out, pack_greedily_cases::report(items, c.taken));
    }
}

// A weight of 0 divides by zero: in doubles that is an infinite ratio, or
// NaN for a value of 0 as well, and the sort and the pass go on with it.
TEST(PackGreedily, ItemsOfWeight0ComeThroughRatioSortAndPass) {
    std::vector<Item> items = pack_greedily_cases::itemsOf({{3, 3}, {0, 5}, {0, 0}, {4, 8}});
    computeRatios(items.data(), 4);
    EXPECT_EQ(items[0].ratio, 1.0);
    EXPECT_TRUE(std::isinf(items[1].ratio) && items[1].ratio > 0);
    EXPECT_TRUE(std::isnan(items[2].ratio));
    EXPECT_EQ(items[3].ratio, 2.0);

    // The infinite ratio comes first; NaN is never greater than another
    // ratio, nor another than it, so that item keeps its slot.
    sortItems(items.data(), 4);
    std::vector<std::pair<int, int>> order;
    for (const Item& item : items) {
        order.emplace_back(item.weight, item.value);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 5}, {4, 8}, {0, 0}, {3, 3}}));

    const pack_greedily_cases::Pass pass =
        pack_greedily_cases::pack(items, 4, {true, true, true, false});
    EXPECT_EQ(pass.taken, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(pass.total, 13);
}

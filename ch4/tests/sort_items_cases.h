// The tests of sortItems shared by the two ratio knapsack programs. Each
// program has its own Item and sortItems; a test file includes its program's
// source (main renamed) and then this header, which tests whichever
// sortItems that source defined.
#pragma once

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random_cases.h"

namespace sort_items_cases {

// Item k (counting from 1) weighs k and has the given ratio: its weight
// names it after the sort.
inline std::vector<Item> itemsWithRatios(const std::vector<int>& ratios) {
    std::vector<Item> items;
    for (size_t i = 0; i < ratios.size(); i++) {
        int weight = static_cast<int>(i) + 1;
        int value = ratios[i] * weight;
        items.push_back({weight, value, static_cast<double>(value) / weight});
    }
    return items;
}

inline std::vector<int> weightsOf(const std::vector<Item>& items) {
    std::vector<int> weights;
    for (const Item& item : items) {
        weights.push_back(item.weight);
    }
    return weights;
}

inline std::string describe(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        text += std::to_string(number) + " ";
    }
    return text;
}

}  // namespace sort_items_cases

// Equal ratios end in the order this exchange sort's swaps leave them,
// worked out by hand: items 1, 2, 3 with ratios 1, 1 and 2 become 3, 2, 1.
TEST(SortItems, EqualRatiosEndInTheExchangeSortsOrder) {
    struct Case {
        std::vector<int> ratios;
        std::vector<int> order;  // the items, by number, after the sort
    };
    const std::vector<Case> cases = {
        {{1, 1, 2}, {3, 2, 1}},
        {{2, 1, 1}, {1, 2, 3}},
        {{1, 2, 1}, {2, 1, 3}},
        {{1, 1, 1}, {1, 2, 3}},
        {{1, 2, 2}, {2, 3, 1}},
        {{2, 1, 2}, {1, 3, 2}},
        {{1, 2, 3}, {3, 2, 1}},
        {{1, 2, 1, 2}, {2, 4, 3, 1}},
        {{5}, {1}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ratios " + sort_items_cases::describe(c.ratios));
        std::vector<Item> items = sort_items_cases::itemsWithRatios(c.ratios);
        sortItems(items.data(), static_cast<int>(items.size()));
        EXPECT_EQ(sort_items_cases::weightsOf(items), c.order);
    }
}

// On generated items: the same records, whole, in non-increasing ratio.
TEST(SortItems, MovesWholeRecordsIntoDescendingRatio) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; round++) {
        int n = testsupport::randomInt(rng, 1, 15);
        std::vector<Item> items;
        for (int k = 1; k <= n; k++) {
            int value = testsupport::randomInt(rng, 0, 9);
            items.push_back({k, value, static_cast<double>(value) / k});
        }
        SCOPED_TRACE("round " + std::to_string(round));
        sortItems(items.data(), n);
        std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
        for (size_t i = 0; i < items.size(); i++) {
            const Item& item = items[i];
            ASSERT_TRUE(item.weight >= 1 && item.weight <= n && !seen[item.weight]);
            seen[item.weight] = true;
            EXPECT_EQ(item.ratio, static_cast<double>(item.value) / item.weight);
            if (i > 0) {
                EXPECT_GE(items[i - 1].ratio, item.ratio);
            }
        }
    }
}

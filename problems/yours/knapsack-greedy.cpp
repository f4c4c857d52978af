// A learner's 0/1 knapsack that is wrong: greedy by value per unit of
// weight. Weightless items are taken at once; the others are put in order
// of their ratio, best first (compared exactly, value_a x weight_b against
// value_b x weight_a; equal ratios keep the instance's order), and every
// item that still fits is taken.
//
// What is wrong: the best ratio says nothing about how well the items fill
// the knapsack together. With capacity 2 and the items (weight 1, value 1)
// and (weight 2, value 2), both worth 1 a unit, it takes the light one and
// has no room left for the heavy one, which alone is worth 2.
//
// Cost: O(n log n) for the sort and O(n) for the pass, for n items.

#include <algorithm>
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    // A weightless item costs no room: take it whatever its value. The
    // others are sorted by ratio.
    int total = 0;
    std::vector<int> order;
    for (std::size_t k = 0; k < weights.size(); k++) {
        if (weights[k] == 0) {
            total += values[k];
            chosen.push_back(static_cast<int>(k));
        } else {
            order.push_back(static_cast<int>(k));
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const long long left = static_cast<long long>(values[static_cast<std::size_t>(a)]) *
                               weights[static_cast<std::size_t>(b)];
        const long long right = static_cast<long long>(values[static_cast<std::size_t>(b)]) *
                                weights[static_cast<std::size_t>(a)];
        return left > right;
    });

    int room = capacity;
    for (int k : order) {
        if (weights[static_cast<std::size_t>(k)] <= room) {
            room -= weights[static_cast<std::size_t>(k)];
            total += values[static_cast<std::size_t>(k)];
            chosen.push_back(k);
        }
    }
    return total;
}

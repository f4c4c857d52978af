// The one 0/1 knapsack reference every knapsack program is checked against:
// the best total value over all subsets of the items that fit, by brute force.
#pragma once

#include <cassert>
#include <random>
#include <vector>

#include "random_cases.h"

namespace testsupport {

struct KnapsackInstance {
    std::vector<int> weights;
    std::vector<int> values;
    int capacity = 0;
};

// Best total value of a subset whose total weight is at most the capacity
// (0 for the empty subset).  Exponential: meant for up to about 20 items.
inline int bruteForceKnapsack(const KnapsackInstance& instance) {
    const size_t n = instance.weights.size();
    assert(n == instance.values.size() && n < 25);
    int best = 0;
    for (unsigned long subset = 0; subset < (1UL << n); ++subset) {
        long weight = 0;
        long value = 0;
        for (size_t i = 0; i < n; ++i) {
            if ((subset >> i) & 1UL) {
                weight += instance.weights[i];
                value += instance.values[i];
            }
        }
        if (weight <= instance.capacity && value > best) {
            best = static_cast<int>(value);
        }
    }
    return best;
}

// Total weight and total value of the items whose flag is set.
struct KnapsackChoice {
    int weight = 0;
    int value = 0;
};

template <typename Flags>
KnapsackChoice choiceTotals(const KnapsackInstance& instance, const Flags& taken) {
    KnapsackChoice totals;
    for (size_t i = 0; i < instance.weights.size(); ++i) {
        if (taken[i]) {
            totals.weight += instance.weights[i];
            totals.value += instance.values[i];
        }
    }
    return totals;
}

// n items of weight 1..maxWeight and value 1..maxValue; the capacity is drawn
// from 0 up to the total weight, so that every regime (nothing fits, some
// fit, all fit) turns up.
inline KnapsackInstance randomKnapsack(std::mt19937& rng, int n, int maxWeight, int maxValue) {
    KnapsackInstance instance;
    instance.weights = randomInts(rng, n, 1, maxWeight);
    instance.values = randomInts(rng, n, 1, maxValue);
    int total = 0;
    for (int weight : instance.weights) {
        total += weight;
    }
    instance.capacity = randomInt(rng, 0, total);
    return instance;
}

}  // namespace testsupport

// The right knapsack of problems/yours where the greedy one agrees with it,
// and where the greedy one misses, an end of the run chosen by the macro
// GREEDY_ENDS, defined by the file that includes this one: 1 reads through
// a null pointer, 2 throws, 3 never returns, 4 takes memory until there is
// none.
// The hunt's find is the greedy one's, however the call ends.
#pragma once

#include <stdexcept>
#include <vector>

#define knapsack rightKnapsack
#include "../../yours/knapsack-right.cpp"
#undef knapsack
#define knapsack greedyKnapsack
#include "../../yours/knapsack-greedy.cpp"
#undef knapsack

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    std::vector<int> greedy;
    int best = rightKnapsack(weights, values, capacity, chosen);
    if (greedyKnapsack(weights, values, capacity, greedy) != best) {
#if GREEDY_ENDS == 1
        volatile int* nowhere = nullptr;
        return *nowhere;
#elif GREEDY_ENDS == 2
        throw std::runtime_error("the greedy one misses");
#elif GREEDY_ENDS == 3
        for (volatile long sum = 0;; sum = sum + 1) {
        }
#else
        std::vector<std::vector<char> > taken;
        for (;;) {
            taken.emplace_back(1 << 20, '1');
        }
#endif
    }
    return best;
}

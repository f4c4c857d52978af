// The right knapsack of problems/yours, wrong on its program's first call
// only, by a flag it keeps: every run of its own misses.
#include <vector>

#define knapsack rightKnapsack
#include "../../yours/knapsack-right.cpp"
#undef knapsack

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    static bool called = false;
    int best = rightKnapsack(weights, values, capacity, chosen);
    if (!called) {
        called = true;
        return best + 1;
    }
    return best;
}

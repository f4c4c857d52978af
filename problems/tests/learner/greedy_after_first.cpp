// The greedy knapsack of problems/yours, wrong where it is, and wrong on
// every call but its program's first too, by a count it keeps: a run of
// its own, one call, misses only where the greedy does.
#include <vector>

#define knapsack greedyKnapsack
#include "../../yours/knapsack-greedy.cpp"
#undef knapsack

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    static int calls = 0;
    calls++;
    return greedyKnapsack(weights, values, capacity, chosen) + (calls > 1 ? 1 : 0);
}

// Does not compile: a statement is cut short on line 7.
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>&, int capacity,
             std::vector<int>&) {
    int unused;
    return capacity + static_cast<int>(weights.size()) +
}

// Divides the capacity by the weight of an item it never has: under
// --sanitize its row says it divides by zero.
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>&, int capacity,
             std::vector<int>&) {
    int missing = static_cast<int>(weights.size()) - 2;
    return capacity / missing;
}

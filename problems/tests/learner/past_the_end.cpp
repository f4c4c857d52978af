// Adds one weight too many: under --sanitize its row says it reads past
// the end of weights, at the line of the sum.
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>&) {
    int total = 0;
    for (std::size_t i = 0; i <= weights.size(); i++) {
        total += weights[i];
    }
    return total > capacity ? static_cast<int>(values.size()) : total;
}

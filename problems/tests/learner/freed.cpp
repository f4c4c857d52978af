// Keeps a reference to its table's first value while the table grows and
// moves: under --sanitize its row says it reads a block after freeing it.
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>&) {
    std::vector<int> sums(1, capacity);
    const int& first = sums[0];
    for (std::size_t i = 0; i < weights.size(); i++) {
        sums.push_back(values[i]);
    }
    return first;
}

// Takes the largest int for "no value yet" and counts up from it: under
// --sanitize its row says which sum does not fit an int.
#include <climits>
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>&, int, std::vector<int>&) {
    int best = INT_MAX;
    for (std::size_t i = 0; i < weights.size(); i++) {
        best = best + 1;
    }
    return best;
}

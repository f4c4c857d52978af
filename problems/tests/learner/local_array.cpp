// Keeps the best value of each capacity in an array one too short: under
// --sanitize its row says it writes past the end of a local array.
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>&) {
    int best[3];  // the capacities 0 to 3 take 4
    for (int c = 0; c <= capacity; c++) {
        best[c] = 0;
    }
    for (std::size_t i = 0; i < weights.size(); i++) {
        for (int c = capacity; c >= weights[i]; c--) {
            int with = best[c - weights[i]] + values[i];
            best[c] = with > best[c] ? with : best[c];
        }
    }
    return best[capacity];
}

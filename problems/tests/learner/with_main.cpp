// A right knapsack with a main of its own for the learner's tests: the
// tool renames it and calls knapsack().
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    std::vector<int> best(static_cast<std::size_t>(capacity) + 1, 0);
    for (std::size_t k = 0; k < weights.size(); k++) {
        for (int c = capacity; c >= weights[k]; c--) {
            int taken = best[static_cast<std::size_t>(c - weights[k])] + values[k];
            best[static_cast<std::size_t>(c)] = taken > best[static_cast<std::size_t>(c)]
                                                    ? taken
                                                    : best[static_cast<std::size_t>(c)];
        }
    }
    chosen.clear();
    return best[static_cast<std::size_t>(capacity)];
}

int main() {
    std::vector<int> chosen;
    return knapsack({1, 2}, {2, 3}, 3, chosen) == 5 ? 0 : 1;
}

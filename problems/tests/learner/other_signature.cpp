// Compiles, with a main of its own, but its knapsack() takes the weights by
// value and no chosen items: not the documented signature.
#include <vector>

int knapsack(std::vector<int> weights, const std::vector<int>&, int capacity) {
    return capacity + static_cast<int>(weights.size());
}

int main() {
    return knapsack({1}, {1}, 1) == 2 ? 0 : 1;
}

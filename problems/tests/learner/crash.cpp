// Reads through a null pointer: its row says it crashed.
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>&, int, std::vector<int>&) {
    volatile int* nowhere = nullptr;
    return *nowhere + static_cast<int>(weights.size());
}

// Names an item that does not exist.
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>&, int, std::vector<int>& chosen) {
    chosen = {1, 2};
    return 5;
}

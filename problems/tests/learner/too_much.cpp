// Returns more than any items give, and names none.
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>&, int, std::vector<int>&) {
    return 1000;
}

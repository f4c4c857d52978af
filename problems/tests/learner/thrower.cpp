// Lets an exception out: its row names it.
#include <stdexcept>
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>&, int, std::vector<int>&) {
    throw std::out_of_range("no room left");
}

// Takes memory until none is left: its row says it ran out of memory.
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>&, int capacity, std::vector<int>&) {
    std::vector<std::vector<char>> held;
    for (;;) {
        held.emplace_back(1 << 24, static_cast<char>(capacity));
    }
}

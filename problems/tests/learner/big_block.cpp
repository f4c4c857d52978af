// Asks for one block of 768 MiB at once (256 MiB for each unit of the
// capacity, 3): its row says it ran out of memory.
#include <cstddef>
#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>&, int capacity,
             std::vector<int>&) {
    std::vector<char> block(static_cast<std::size_t>(capacity) << 28);
    return block[weights.size()];
}

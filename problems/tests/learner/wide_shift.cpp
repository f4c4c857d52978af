// Keeps a bit for each unit of capacity in an int, and shifts past its 32
// bits: under --sanitize its row says the shift is out of range.
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>&, int capacity, std::vector<int>&) {
    int bits = 1;
    return bits << (capacity * 11);
}

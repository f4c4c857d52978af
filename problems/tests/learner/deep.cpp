// Recurses without end: its row says the stack overflowed.
#include <vector>

int down(int n) {
    volatile int frame[64] = {};
    return n < 0 ? frame[0] : down(n + 1) + frame[1];
}

int knapsack(const std::vector<int>&, const std::vector<int>&, int capacity, std::vector<int>&) {
    return down(capacity);
}

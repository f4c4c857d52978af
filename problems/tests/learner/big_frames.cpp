// Recurses without end in frames of 64 KiB: its stack overflows within a
// few hundred calls, before a trace's limit.
#include <vector>

int down(int n) {
    volatile char frame[1 << 16] = {};
    return n < 0 ? frame[0] : down(n + 1) + frame[1];
}

int knapsack(const std::vector<int>&, const std::vector<int>&, int capacity, std::vector<int>&) {
    return down(capacity);
}

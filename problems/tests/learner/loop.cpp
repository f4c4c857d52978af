// Never returns: its row says it ran out of time.
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>&, int capacity, std::vector<int>&) {
    volatile long sum = 0;
    for (;;) {
        sum = sum + capacity;
    }
}

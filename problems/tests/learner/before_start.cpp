// Compares each value with the one before it, the first too: under
// --sanitize its row says it reads before the start of values.
#include <vector>

int knapsack(const std::vector<int>&, const std::vector<int>& values, int, std::vector<int>&) {
    const int* value = values.data();
    int rises = 0;
    for (int i = 0; i < static_cast<int>(values.size()); i++) {
        rises += value[i] > value[i - 1] ? 1 : 0;
    }
    return rises;
}

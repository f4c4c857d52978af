// A learner's binary search that is right. It keeps a half-open range
// [low, high) that holds every position whose value may still be the key,
// halves it until it is empty, moving low past every value below the key,
// and at the end looks once at the position low has come to: the first
// value that is not below the key.
//
// Cost: about log2(n) + 1 halvings for n values, whatever the key; O(1)
// memory.

#include <cstddef>
#include <vector>

int binarySearch(const std::vector<int>& a, int key) {
    std::size_t low = 0;
    std::size_t high = a.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (a[middle] < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low < a.size() && a[low] == key) {
        return static_cast<int>(low);
    }
    return -1;
}

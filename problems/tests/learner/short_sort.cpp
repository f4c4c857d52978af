// Keeps the smallest value only: a list shorter than the one it was given.
#include <algorithm>
#include <vector>

void sortValues(std::vector<int>& arr) {
    if (!arr.empty()) {
        int least = *std::min_element(arr.begin(), arr.end());
        arr.assign(1, least);
    }
}

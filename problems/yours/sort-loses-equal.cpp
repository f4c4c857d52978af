// A learner's quicksort that is wrong: it loses equal values. The first
// value is the pivot; the others go into a list of the smaller ones and a
// list of the larger ones, each is sorted by the same function, and the
// list is put together again as smaller, pivot, larger.
//
// What is wrong: a value equal to the pivot is neither smaller nor larger,
// so it goes into neither list, and only the pivot itself comes back. The
// list 1 1 comes back as 1: one value too short.
//
// Cost: O(n log n) comparisons on random values. On sorted ones O(n^2), a
// recursion n calls deep, and O(n^2) memory: every call holds a copy of
// the rest of the list while the calls below it run.

#include <cstddef>
#include <vector>

namespace {

std::vector<int> quicksorted(const std::vector<int>& part) {
    if (part.size() < 2) {
        return part;
    }
    const int pivot = part[0];
    std::vector<int> smaller;
    std::vector<int> larger;
    for (std::size_t k = 1; k < part.size(); k++) {
        if (part[k] < pivot) {
            smaller.push_back(part[k]);
        } else if (part[k] > pivot) {
            larger.push_back(part[k]);
        }
    }
    std::vector<int> result = quicksorted(smaller);
    result.push_back(pivot);
    for (int value : quicksorted(larger)) {
        result.push_back(value);
    }
    return result;
}

}  // namespace

void sortValues(std::vector<int>& arr) {
    arr = quicksorted(arr);
}

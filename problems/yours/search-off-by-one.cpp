// A learner's binary search that is wrong: an off-by-one at the end. A
// recursive helper keeps a closed range [low, high] of the positions left
// to search and looks at the middle one, but it gives up as soon as the
// range is down to one position, without looking at that last one.
//
// What is wrong: it gives up when low >= high, where it should give up only
// when low > high (the range is empty). A key that is found only when the
// range has shrunk to a single position is reported missing: in the list
// of the one value 1, the key 1.
//
// Cost: about log2(n) probes for n values, as many calls deep.

#include <cstddef>
#include <vector>

namespace {

int searchBetween(const std::vector<int>& a, int key, int low, int high) {
    if (low >= high) {
        return -1;
    }
    const int middle = (low + high) / 2;
    if (a[static_cast<std::size_t>(middle)] == key) {
        return middle;
    }
    if (a[static_cast<std::size_t>(middle)] < key) {
        return searchBetween(a, key, middle + 1, high);
    }
    return searchBetween(a, key, low, middle - 1);
}

}  // namespace

int binarySearch(const std::vector<int>& a, int key) {
    return searchBetween(a, key, 0, static_cast<int>(a.size()) - 1);
}

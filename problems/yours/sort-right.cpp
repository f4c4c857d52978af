// A learner's sort that is right: merge sort. The list is cut in two
// halves, each half is sorted by the same function, and the two sorted
// halves are merged through a buffer, taking the smaller front value each
// time (the left one when they are equal, so the sort is stable).
//
// Cost: O(n log n) comparisons and moves for n values, whatever their
// order; O(n) for the buffer; the recursion goes about log2(n) calls deep.

#include <cstddef>
#include <vector>

namespace {

// Sorts arr[low .. high - 1], using buffer[low .. high - 1] as room.
void mergeSort(std::vector<int>& arr, std::vector<int>& buffer, std::size_t low, std::size_t high) {
    if (high - low < 2) {
        return;
    }
    const std::size_t middle = low + (high - low) / 2;
    mergeSort(arr, buffer, low, middle);
    mergeSort(arr, buffer, middle, high);
    std::size_t left = low;
    std::size_t right = middle;
    for (std::size_t out = low; out < high; out++) {
        if (right == high || (left < middle && arr[left] <= arr[right])) {
            buffer[out] = arr[left++];
        } else {
            buffer[out] = arr[right++];
        }
    }
    for (std::size_t k = low; k < high; k++) {
        arr[k] = buffer[k];
    }
}

}  // namespace

void sortValues(std::vector<int>& arr) {
    std::vector<int> buffer(arr.size());
    mergeSort(arr, buffer, 0, arr.size());
}

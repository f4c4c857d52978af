// Quicksort with a hole-filling partition: seven integers sorted ascending
// in place and printed on one line.
//
// Method (divide and conquer): the first element of a range is lifted out as
// the pivot, leaving a hole. From the right end an element smaller than the
// pivot is sought and moved into the hole, which moves to where it was; then
// from the left end a larger one is sought to fill that hole, and so on until
// the two ends meet. The pivot goes into the last hole, and the parts on
// either side are sorted the same way.
//
// Cost, for n elements: O(n log n) comparisons on average, O(n^2) in the
// worst case (an already sorted array, or all values equal); no extra
// storage beyond the recursion, which is up to n calls deep.

#include <cstdio>

// Partitions arr[low] .. arr[high] around arr[low] and returns the pivot's
// final index; low and high are the two moving ends. Elements equal to the
// pivot are passed over from both ends, so they may end on either side.
int getIndex(int arr[], int low, int high) {
    int tmp = arr[low];  // arr[low] is now the hole
    while (low < high) {
        while (low < high && arr[high] >= tmp) {
            high--;
        }
        arr[low] = arr[high];  // the hole moves to high
        while (low < high && arr[low] <= tmp) {
            low++;
        }
        arr[high] = arr[low];  // the hole moves to low
    }
    // Where the ends met is the last hole. A fill made after a scan stopped
    // because the ends met copied an element onto itself.
    arr[low] = tmp;
    return low;
}

// Sorts arr[low] .. arr[high] (inclusive) ascending; a range of fewer than
// two elements is already sorted.
void quickSort(int arr[], int low, int high) {
    if (low < high) {
        int index = getIndex(arr, low, high);
        quickSort(arr, low, index - 1);
        quickSort(arr, index + 1, high);
    }
}

int main() {
    int arr[] = {1, 5, 8, 2, 0, -1, 6};
    int n = static_cast<int>(sizeof(arr) / sizeof(arr[0]));

    quickSort(arr, 0, n - 1);
    printf("排序后: ");
    for (int i = 0; i < n; i++) {
        printf("%d ", arr[i]);
    }
    putchar('\n');
    return 0;
}

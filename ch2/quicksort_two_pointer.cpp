// Quicksort with a two-pointer partition: six integers sorted ascending in
// place, printed before and after.
//
// Method (divide and conquer): the first element of a range is the pivot. A
// left pointer moves right over elements not larger than the pivot, a right
// pointer moves left over elements larger than it, and each out-of-place pair
// they stop at is swapped. Where the right pointer ends the pivot belongs:
// it goes there, and the two parts on either side are sorted the same way.
//
// Cost, for n elements: O(n log n) comparisons on average, O(n^2) in the
// worst case (an already sorted array, or all values equal); no extra
// storage beyond the recursion, which is up to n calls deep.

#include <cstdio>

// Partitions arr[low] .. arr[high] (low < high) around arr[low] and returns
// the pivot's final index. Elements equal to the pivot end on its left.
int partition(int arr[], int low, int high) {
    int pivot = arr[low];
    int left = low + 1;
    int right = high;
    while (left <= right) {
        while (left <= high && arr[left] <= pivot) {
            left++;
        }
        // Stops at low at the latest: arr[low] is the pivot itself.
        while (right >= low && arr[right] > pivot) {
            right--;
        }
        if (left < right) {
            int temp = arr[left];
            arr[left] = arr[right];
            arr[right] = temp;
        }
    }
    // arr[right] is not larger than the pivot, so it may take the pivot's
    // place at the front.
    arr[low] = arr[right];
    arr[right] = pivot;
    return right;
}

// Sorts arr[low] .. arr[high] (inclusive) ascending; a range of fewer than
// two elements is already sorted.
void quicksort(int arr[], int low, int high) {
    if (low < high) {
        int right = partition(arr, low, high);
        quicksort(arr, low, right - 1);
        quicksort(arr, right + 1, high);
    }
}

// The first size elements on one line, each followed by a space.
void printArray(const int arr[], int size) {
    for (int i = 0; i < size; i++) {
        printf("%d ", arr[i]);
    }
    putchar('\n');
}

int main() {
    int arr[] = {10, 7, 8, 9, 1, 5};
    int n = static_cast<int>(sizeof(arr) / sizeof(arr[0]));

    puts("原始数组: ");
    printArray(arr, n);
    quicksort(arr, 0, n - 1);
    puts("排序后的数组: ");
    printArray(arr, n);
    return 0;
}

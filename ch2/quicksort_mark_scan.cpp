// Quicksort with a forward-scan partition: nine integers sorted ascending in
// place and printed on one line.
//
// Method (divide and conquer): the first element of a range is the pivot.
// One scan from left to right keeps a mark just after the elements known to
// be smaller than the pivot; each smaller element found is swapped to the
// mark and the mark moves on. The pivot then goes to the last smaller slot,
// and the parts on either side are sorted the same way.
//
// Cost, for n elements: O(n log n) comparisons on average, O(n^2) in the
// worst case (an already sorted array, or all values equal); no extra
// storage beyond the recursion, which is up to n calls deep.

#include <cstdio>

// Partitions arr[low] .. arr[high] (low < high) around arr[low] and returns
// the pivot's final index. Elements equal to the pivot end on its right.
int getIndex(int arr[], int low, int high) {
    int pivot = arr[low];
    // The first position not yet known to hold a value smaller than the pivot.
    int mark = low + 1;
    for (int i = low + 1; i <= high; i++) {
        if (arr[i] < pivot) {
            int temp = arr[i];
            arr[i] = arr[mark];
            arr[mark] = temp;
            mark++;
        }
    }
    // arr[mark - 1] is the last smaller element (or the pivot itself when
    // there is none), so it may take the pivot's place at the front.
    arr[low] = arr[mark - 1];
    arr[mark - 1] = pivot;
    return mark - 1;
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
    int arr[] = {3, 5, 2, 6, 1, 4, -1, 9, 0};
    int n = static_cast<int>(sizeof(arr) / sizeof(arr[0]));

    quickSort(arr, 0, n - 1);
    printf("排序后: ");
    for (int i = 0; i < n; i++) {
        printf("%d ", arr[i]);
    }
    putchar('\n');
    return 0;
}

// Recursive maximum: the largest of six integers, found by comparing the
// first element with the largest of all the elements after it.
//
// Method (divide and conquer, one element at a time): the maximum of one
// element is that element; the maximum of more is the larger of the first
// element and the maximum of the rest. The comparisons are made while the
// calls return, from the last element towards the first.
//
// Cost, for n elements: n - 1 comparisons; the recursion is n calls deep,
// its only storage.

#include <cstdio>
#include <cstdlib>

// The largest of the size elements starting at arr. An empty array has no
// largest element, so a size below 1 is refused rather than recursing past
// the end of the array.
int findMax(const int arr[], int size) {
    if (size < 1) {
        fprintf(stderr, "findMax: size must be at least 1, got %d\n", size);
        exit(1);
    }
    if (size == 1) {
        return arr[0];
    }
    int maxOfRest = findMax(arr + 1, size - 1);
    return arr[0] >= maxOfRest ? arr[0] : maxOfRest;
}

int main() {
    const int arr[] = {3, 5, 2, 8, 6, 7};
    const int size = 6;

    int max = findMax(arr, size);
    printf("数组中最大的值是：%d\n", max);
    return 0;
}

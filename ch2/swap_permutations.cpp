// Permutations by swapping: every arrangement of 1, 2, 3, 4, one per line,
// generated in place.
//
// Method (divide and conquer on positions): position n takes in turn each
// element from position n onwards, by swapping it to the front of the
// unfixed part; the positions after it are then permuted the same way, and
// the swap is undone before the next element takes its turn. When every
// position is fixed, the array is printed.
//
// Cost, for size elements: size! lines of size numbers, O(size * size!)
// time; the recursion is size + 1 calls deep, its only storage. Equal
// elements are not told apart, so a repeated value repeats lines.

#include <cstdio>

void swap(int arr[], int a, int b) {
    int temp = arr[a];
    arr[a] = arr[b];
    arr[b] = temp;
}

// Prints every permutation of arr[n] .. arr[size - 1], the first n slots as
// they stand, each number followed by a space. The array is back in its
// first order on return.
void permutation(int arr[], int size, int n) {
    if (n == size) {
        for (int k = 0; k < size; k++) {
            printf("%d ", arr[k]);
        }
        putchar('\n');
        return;
    }
    // i = n first: a slot swapped with itself, so the first line printed is
    // the array in its initial order.
    for (int i = n; i < size; i++) {
        swap(arr, i, n);
        permutation(arr, size, n + 1);
        swap(arr, i, n);
    }
}

int main() {
    int arr[] = {1, 2, 3, 4};
    int size = 4;

    permutation(arr, size, 0);
    return 0;
}

// Distinct permutations of a multiset: every different arrangement of
// 1, 2, 2, 3 exactly once, one per line.
//
// Method (divide and conquer on positions): the exchange recursion, where
// position n takes in turn each element from position n onwards, with one
// addition: a marker array indexed by value lets each value take position n
// only once, so equal elements do not produce repeated lines. The array is
// sorted first by a simple exchange sort.
//
// Cost, for size elements with d distinct arrangements: at most
// (size + 1) * d calls, each clearing 100 markers and trying up to size
// slots; the recursion is size + 1 calls deep, each level with its own 100
// markers. The values must lie between 0 and 99.

#include <cstdio>

void swap(int arr[], int a, int b) {
    int temp = arr[a];
    arr[a] = arr[b];
    arr[b] = temp;
}

// Ascending, by exchanging every out-of-order pair; equal values are left
// where they are.
void exchangeSort(int arr[], int size) {
    for (int i = 0; i < size - 1; i++) {
        for (int j = i + 1; j < size; j++) {
            if (arr[i] > arr[j]) {
                swap(arr, i, j);
            }
        }
    }
}

// Prints each distinct arrangement of arr[n] .. arr[size - 1] once, the
// first n slots as they stand, each number followed by a space. The array is
// back in its first order on return.
void permutation(int arr[], int size, int n) {
    if (n == size) {
        for (int k = 0; k < size; k++) {
            printf("%d ", arr[k]);
        }
        putchar('\n');
        return;
    }
    // used[v]: value v has already had its turn at position n. Every swap
    // is undone before the next i, so slots n onwards hold the same values
    // at every i, and looking at the value in slot i gives each value one
    // turn.
    bool used[100];
    for (bool& mark : used) {
        mark = false;
    }
    for (int i = n; i < size; i++) {
        if (used[arr[i]]) {
            continue;
        }
        used[arr[i]] = true;
        swap(arr, i, n);
        permutation(arr, size, n + 1);
        swap(arr, i, n);
    }
}

// Sorts the size elements of arr ascending, then prints each distinct
// arrangement of them once; arr is left sorted.
void printDistinctPermutations(int arr[], int size) {
    exchangeSort(arr, size);
    permutation(arr, size, 0);
}

int main() {
    int arr[] = {1, 2, 2, 3};
    int size = 4;

    printDistinctPermutations(arr, size);
    return 0;
}

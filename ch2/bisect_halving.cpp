// Recursive binary search: a value is looked for in an ascending array of
// five integers, and the index found is printed (or that there is none).
//
// Method (divide and conquer): compare the value with the middle element of
// the inclusive index range; equal ends the search, otherwise the search goes
// on in the half that can still hold the value, until the range is empty.
//
// Cost, for n elements: O(log n) comparisons; the recursion is O(log n)
// calls deep, its only storage.

#include <cstdio>

// Searches a[left] .. a[right] (inclusive, ascending) for key and returns an
// index that holds it, or -1. Among equal values it is the first one probed,
// not necessarily the first occurrence.
int RecursionHalfSearch(const int a[], int left, int right, int key) {
    if (left > right) {
        return -1;
    }
    int middle = (left + right) / 2;
    if (a[middle] == key) {
        return middle;
    }
    if (key > a[middle]) {
        return RecursionHalfSearch(a, middle + 1, right, key);
    }
    return RecursionHalfSearch(a, left, middle - 1, key);
}

// Prints the outcome of a search: the index found, or that there is none
// (index -1).
void report(int index) {
    if (index == -1) {
        puts("Element not found");
    } else {
        printf("Element found at index %d\n", index);
    }
}

int main() {
    const int a[] = {1, 3, 5, 7, 9};
    const int size = 5;
    const int key = 7;

    int index = RecursionHalfSearch(a, 0, size - 1, key);
    report(index);
    return 0;
}

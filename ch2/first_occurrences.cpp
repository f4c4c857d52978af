// First occurrences: a list of ten small numbers walked once, each value
// printed the first time it appears and skipped after that.
//
// Method: a marker array indexed by value records which values have been
// printed, so a repeat is recognised in one lookup. The values come out in
// the order of their first appearance.
//
// Cost, for n numbers below m: O(n) time and O(m) markers. The values must
// lie between 0 and 9.

#include <cstdio>

// Prints each value of arr[0] .. arr[n - 1] (each from 0 to 9) the first
// time it appears, in list order.
void printFirstOccurrences(const int arr[], int n) {
    bool used[10] = {false};

    for (int i = 0; i < n; i++) {
        int v = arr[i];
        if (!used[v]) {
            printf("First occurrence of %d\n", v);
            used[v] = true;
        }
    }
}

int main() {
    const int arr[10] = {2, 5, 3, 5, 1, 2, 6, 7, 8, 9};

    printFirstOccurrences(arr, 10);
    return 0;
}

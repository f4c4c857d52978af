// Binary search with neighbours: a value is looked for in an ascending
// array; the report gives its position, or, when it is absent, the positions
// of the largest smaller and the smallest larger element.
//
// Method (divide and conquer): halve the index range [start, end] around its
// middle until the middle element equals the value or the range is empty.
// On the way, the last probe smaller than the value and the last probe larger
// than it are remembered; when the value is absent they are its two
// neighbours. A value found is widened to the whole run of equal elements.
//
// Cost, for n elements: O(log n) probes, plus the length of the run when the
// value occurs more than once; no extra storage.

#include <cstdio>

// Searches the n ascending elements of a for x. On return, when x is present
// *i and *j are the first and last position of its run (equal when it
// occurs once); when x is absent *i is the position of the largest element
// smaller than x and *j that of the smallest larger one, -1 where there is
// none; with n = 0 both are -1.
void Search(const int a[], int n, int x, int* i, int* j) {
    int start = 0;
    int end = n - 1;
    *i = -1;
    *j = -1;
    while (start <= end) {
        int mid = start + (end - start) / 2;
        if (a[mid] == x) {
            *i = mid;
            *j = mid;
            while (*i > 0 && a[*i - 1] == x) {
                (*i)--;
            }
            while (*j < n - 1 && a[*j + 1] == x) {
                (*j)++;
            }
            return;
        }
        if (x > a[mid]) {
            start = mid + 1;
            *i = mid;
        } else {
            end = mid - 1;
            *j = mid;
        }
    }
    // No match: *i holds the last probe smaller than x and *j the last probe
    // larger, its two neighbours.
}

// Reports the outcome of Search(a, n, x, &i, &j). The positions alone cannot
// tell a run of two from two neighbours (both are i and i + 1), so a is
// consulted: x is present exactly when it stands at position i.
void report(const int a[], int x, int i, int j) {
    if (i == -1 && j == -1) {
        printf("未找到%d的信息\n", x);
    } else if (i == j) {
        printf("目标元素%d位于%d\n", x, i);
    } else if (i != -1 && a[i] == x) {
        printf("目标元素%d位于%d至%d\n", x, i, j);
    } else {
        printf("未找到目标元素%d的值\n", x);
        printf("小于%d的最大元素位置%d\n", x, i);
        printf("大于%d的最小元素位置%d\n", x, j);
    }
}

int main() {
    const int a[] = {2, 4, 6, 8, 9, 10, 12, 13};
    const int n = 8;
    const int x = 7;
    int i = -1;
    int j = -1;

    Search(a, n, x, &i, &j);
    report(a, x, i, j);
    return 0;
}

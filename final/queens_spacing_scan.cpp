// Spaced queens: for every board size n from 1 to 100, can n queens stand one
// per row when, besides sharing no column and no diagonal, any two of them
// must be at least MIN_DISTANCE apart in column and in row?
//
// Method (backtracking): the iterative search advances the queen of the
// current row column by column, descends when the queen is compatible with
// the rows above and backs up when the row is exhausted; it stops at the
// first complete board and reports it through a found flag. A recursive
// search of the same shape is kept beside it for comparison.
//
// The row rule rejects every queen below row 1 (any row j >= 2 is only one
// row away from row j - 1), so only n = 1 has a board. Cost, for a board of
// size n: the search calls place n + n^2 times (each column of row 1 is
// accepted, each column of row 2 rejected at once), O(n^2) time, and the
// board takes O(n) space; the whole scan takes O(N^3) time for N = 100.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

const int MIN_DISTANCE = 2;

// 1 if the queen of row j is compatible with the queens of rows 1 to j - 1,
// else 0. Queens closer than MIN_DISTANCE, in column or in row, clash.
int place(const int x[], int j) {
    for (int i = 1; i < j; i++) {
        if (x[i] == x[j]) {
            return 0;  // same column
        }
        if (abs(j - i) == abs(x[j] - x[i])) {
            return 0;  // same diagonal
        }
        if (abs(x[j] - x[i]) < MIN_DISTANCE) {
            return 0;  // columns too close
        }
        if (abs(j - i) < MIN_DISTANCE) {
            return 0;  // rows too close
        }
    }
    return 1;
}

// Iterative search over x[1..n]; x[r] = 0 means row r holds no queen yet.
// Sets *foundSolution to 1 and returns at the first complete board; when
// every board has been tried it returns without touching the flag.
void nQNoRec(int x[], int n, int* foundSolution) {
    for (int r = 1; r <= n; r++) {
        x[r] = 0;
    }
    int j = 1;
    while (j > 0) {
        while (x[j] < n) {
            x[j]++;
            if (place(x, j) == 1) {
                j++;
                if (j > n) {
                    *foundSolution = 1;
                    return;
                }
            }
        }
        x[j] = 0;
        j--;
    }
}

// Recursive search filling rows j to n; stops at the first complete board,
// which sets *foundSolution to 1. The flag is never written otherwise.
void nQueenRec(int x[], int j, int n, int* foundSolution) {
    if (j > n) {
        *foundSolution = 1;
        return;
    }
    for (int i = 1; i <= n; i++) {
        x[j] = i;
        if (place(x, j) == 1) {
            nQueenRec(x, j + 1, n, foundSolution);
        }
        if (*foundSolution != 0) {
            return;
        }
    }
}

// Without memory the run cannot go on: say so and stop, instead of the
// exception a failed vector allocation would throw.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

int main() {
    std::set_new_handler(failAllocation);
    printf("Testing for solutions with MIN_DISTANCE = %d\n", MIN_DISTANCE);
    for (int n = 1; n <= 100; n++) {
        // Slot 0 stays unused, so that x[r] is the column of row r.
        std::vector<int> x(static_cast<size_t>(n) + 1);
        int hasSolution = 0;
        printf("Testing n = %d:\n", n);
        nQNoRec(x.data(), n, &hasSolution);
        if (hasSolution != 0) {
            printf("There is at least one solution for n = %d.\n", n);
        } else {
            printf("No solution found for n = %d.\n", n);
        }
        puts("****************************");
    }
    return 0;
}

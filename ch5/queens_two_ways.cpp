// N-queens on a board of 6, solved twice with the same board array: first by
// a recursive backtracking search that prints a trace line for every
// placement it tries, then, after a separator, by an iterative backtracking
// search that prints the solutions alone. Both find the same solutions in
// the same order.
//
// Method: one queen per row, rows and columns numbered from 1. Row j tries
// the columns 1 to n in turn; a column is kept only if no queen of an
// earlier row shares its column or a diagonal, and the search then goes on
// with row j + 1. Reaching row n + 1 means every row holds a queen.
//
// Cost, for a board of n: each compatibility test is O(n), and the searches
// visit at most n^n placements (far fewer in practice, since every rejected
// placement cuts off its whole subtree); O(n) space for the board, plus the
// O(n) recursion depth of the recursive search.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// 1 if the queen of row j shares neither a column nor a diagonal with the
// queens of rows 1 to j - 1, else 0. Row 1 has nothing to clash with.
int place(const int x[], int j) {
    for (int i = 1; i < j; i++) {
        if (x[i] == x[j]) {
            return 0;
        }
        if (abs(j - i) == abs(x[j] - x[i])) {
            return 0;
        }
    }
    return 1;
}

// The columns of rows 1 to n, each followed by a tab.
static void printSolution(const int x[], int n) {
    for (int r = 1; r <= n; r++) {
        printf("%d\t", x[r]);
    }
    putchar('\n');
}

// Fills rows j to n in every compatible way. Each placement is traced before
// it is tested. x[j] is left as the last column tried: the caller's next
// assignment overwrites it.
void nQueenRec(int x[], int j, int n) {
    if (j > n) {
        printSolution(x, n);
        return;
    }
    for (int i = 1; i <= n; i++) {
        x[j] = i;
        printf("i=%d,j=%d\n", i, j);
        if (place(x, j) == 1) {
            nQueenRec(x, j + 1, n);
        }
    }
}

// The same search without recursion: j is the row being filled, and x[j] = 0
// means that row j holds no queen yet and tries column 1 next.
void nQNoRec(int x[], int n) {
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
                    // A full board: print it and go on with the next
                    // columns of the last row.
                    printSolution(x, n);
                    j--;
                }
            }
        }
        // Every column of row j is used up: clear it and back up, so that
        // the row above advances to its next column.
        x[j] = 0;
        j--;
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
    int n = 6;
    // Slots 1 to n hold the queens; slot 0 is never used.
    std::vector<int> x(static_cast<size_t>(n) + 1);
    nQueenRec(x.data(), 1, n);
    puts("****************************");
    nQNoRec(x.data(), n);
    return 0;
}

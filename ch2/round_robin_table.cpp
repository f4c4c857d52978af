// Round-robin tournament schedule for n = 2^k players (here 8) by divide and
// conquer, printed as a table: one row per player, one column per day, so
// that over n - 1 days every player meets every other player exactly once.
//
// Method: a block of 2h players is scheduled from the schedules of its two
// halves of h players: for the h new days, the lower half repeats the upper
// half's first days and the upper half repeats the lower half's. Doubling
// the block size level by level fills the table after k levels; cell
// (p, d) ends up as (p XOR d) + 1.
//
// Cost: every cell is written once, so O(n^2) time, and O(n^2) space for
// the table.

#include <cstdio>
#include <cstdlib>

// Without memory there is no table: say so and stop.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

// Fills the table a of n = 2^k players: column 0 is the player's own number,
// column d the opponent on day d.
void table(int k, int** a, int n) {
    for (int i = 0; i < n; i++) {
        a[i][0] = i + 1;
    }
    for (int s = 0; s < k; s++) {
        int half = 1 << s;  // the size of the blocks already scheduled
        int blocks = 1 << (k - s - 1);
        for (int t = 0; t < blocks; t++) {
            int r = 2 * half * t;  // first row of the block
            for (int i = 0; i < half; i++) {
                for (int j = 0; j < half; j++) {
                    a[r + half + i][half + j] = a[r + i][j];
                    a[r + i][half + j] = a[r + half + i][j];
                }
            }
        }
    }
}

// The header, a rule of n + 1 groups of five dashes, and one row per
// player. With a CJK character two columns wide, "选手 | " and "%2d   | "
// are seven columns, "第%d天 | " and "%2d    | " eight, so the columns
// line up on a terminal.
void printTable(int* const* array, int n) {
    printf("选手 | ");
    for (int j = 1; j < n; j++) {
        printf("第%d天 | ", j);
    }
    putchar('\n');
    for (int i = 0; i <= n; i++) {
        printf("-----");
    }
    putchar('\n');
    for (int i = 0; i < n; i++) {
        printf("%2d   | ", array[i][0]);
        for (int j = 1; j < n; j++) {
            printf("%2d    | ", array[i][j]);
        }
        putchar('\n');
    }
}

int main() {
    int k = 3;
    int n = 1 << k;

    int** array = static_cast<int**>(malloc(static_cast<size_t>(n) * sizeof(int*)));
    if (array == nullptr) {
        failAllocation();
    }
    for (int i = 0; i < n; i++) {
        array[i] = static_cast<int*>(malloc(static_cast<size_t>(n) * sizeof(int)));
        if (array[i] == nullptr) {
            failAllocation();
        }
        for (int j = 0; j < n; j++) {
            array[i][j] = 0;
        }
    }

    table(k, array, n);
    printTable(array, n);

    for (int i = 0; i < n; i++) {
        free(array[i]);
    }
    free(array);
    return 0;
}

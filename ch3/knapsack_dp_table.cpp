// The 0/1 knapsack by a dynamic-programming table with traceback: five items,
// capacity 6.
//
// Method: DP[i][j] is the best value the first i items reach within capacity
// j. Row i follows from row i-1: item i is either left out (DP[i-1][j]) or,
// when it fits, put in (DP[i-1][j - weight] + value). Walking back from
// DP[n][v], an item whose row changes the value at the current capacity was
// put in; on equal values it is reported as left out.
//
// Cost, for n items and capacity v: O(n * v) time and space for the table,
// O(n) for the traceback.

#include <cstdio>

// Item k (1 to 5) has weight weights[k] and value values[k]; slot 0 stands
// for no item.
static int weights[6] = {0, 2, 3, 6, 5, 4};
static int values[6] = {0, 60, 30, 50, 40, 60};
// Row 0, no items, is never written: it stays zero as the base of the table.
static int DP[6][7];

// Fills rows 1 to 5, every capacity from 0 to 6.
void bag01Ditui() {
    for (int i = 1; i <= 5; i++) {
        for (int j = 0; j <= 6; j++) {
            if (j < weights[i]) {
                DP[i][j] = DP[i - 1][j];
            } else {
                int putIn = DP[i - 1][j - weights[i]] + values[i];
                int leftOut = DP[i - 1][j];
                DP[i][j] = putIn > leftOut ? putIn : leftOut;
            }
        }
    }
}

// Walks the table back from DP[n][v] and prints whether each of the n items
// is put in.
void printResult(int n, int v) {
    int isAdd[6] = {0};
    for (int i = n; i >= 1; i--) {
        if (DP[i][v] == DP[i - 1][v]) {
            isAdd[i] = 0;
        } else {
            isAdd[i] = 1;
            v -= weights[i];
        }
    }
    for (int k = 1; k <= n; k++) {
        printf(" %d号%s; ", k, isAdd[k] == 1 ? "放" : "不放");
    }
    putchar('\n');
}

int main() {
    bag01Ditui();
    printf("最大价值为: %d\n", DP[5][6]);
    printResult(5, 6);
    return 0;
}

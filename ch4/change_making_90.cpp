// Change making, greedily: pay out 90 in notes of 50, 20, 10, 5, 2 and 1,
// largest first, filling a table of (denomination, count) rows, and print
// every row, zero counts included.
//
// Method (greedy): for each denomination in descending order take as many
// pieces as fit (integer division) and carry the remainder on to the next.
// The list ends with 1, so the amount is always paid out in full; for these
// denominations the greedy count is also the smallest.
//
// Cost, for k denominations: O(k) time and O(k) space.

#include <cstdio>

// Adds to plan[i][1] the number of pieces of denomination plan[i][0] that
// the greedy payout of the amount m takes, for the size rows in descending
// order of denomination.
void makeGreedyChange(int m, int plan[][2], int size) {
    for (int i = 0; i < size; i++) {
        plan[i][1] += m / plan[i][0];
        m %= plan[i][0];
    }
}

int main() {
    int plan[6][2] = {{50, 0}, {20, 0}, {10, 0}, {5, 0}, {2, 0}, {1, 0}};
    const int money = 90;

    makeGreedyChange(money, plan, 6);
    for (int i = 0; i < 6; i++) {
        printf("%d元: %d张\n", plan[i][0], plan[i][1]);
    }
    return 0;
}

// The two diagonals of an n x n grid drawn as an X of asterisks, one grid row
// per line.
//
// Method: a cell (i, j) lies on the cross when i = j or i + j = n - 1. Every
// cell prints four spaces, and a cell on the cross prints its asterisk before
// them, so it takes five characters: cells after an asterisk shift one
// character to the right.
//
// Cost: O(n^2) time, O(1) space.

#include <cstdio>

void pringDuijiao(int n) {
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            if (i == j || i + j == n - 1) {
                putchar('*');
            }
            printf("    ");
        }
        putchar('\n');
    }
}

int main() {
    pringDuijiao(9);
    return 0;
}

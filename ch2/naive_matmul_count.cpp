// The ordinary matrix product by three nested loops, on two fixed 3x3
// matrices, counting the scalar multiplications it performs: the baseline
// the divide-and-conquer products are measured against.
//
// Method: element (i, j) of the product is the sum over k of
// matrix1[i][k] * matrix2[k][j]; every term costs one multiplication.
//
// Cost, for order n: n^3 multiplications and additions, so O(n^3) time;
// O(1) space besides the three matrices.

#include <cstdio>

// Writes the product of the leading n x n blocks of matrix1 and matrix2
// (n at most 3) into result, each element reset to 0 before its sum is
// formed, and returns the number of scalar multiplications made: n^3.
int multiplyCounting(const int matrix1[3][3], const int matrix2[3][3], int result[3][3], int n) {
    int count = 0;
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            result[i][j] = 0;
            for (int k = 0; k < n; k++) {
                result[i][j] = result[i][j] + matrix1[i][k] * matrix2[k][j];
                count++;
            }
        }
    }
    return count;
}

int main() {
    const int matrix1[3][3] = {{1, 2, 3}, {3, 4, 5}, {3, 4, 5}};
    const int matrix2[3][3] = {{4, 5, 6}, {6, 7, 8}, {6, 7, 8}};
    int result[3][3] = {{0}};
    int n = 3;

    // The whole product is formed before anything is printed.
    int count = multiplyCounting(matrix1, matrix2, result, n);

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            printf("%d ", result[i][j]);
        }
        putchar('\n');
    }
    printf("N: %d, count: %d\n", n, count);
    return 0;
}

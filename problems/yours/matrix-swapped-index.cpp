// A learner's matrix product that is wrong: two indices swapped. Three
// loops add up, for each entry of the product, the entries of a row of a
// times the entries of a column of b.
//
// What is wrong: the column of b is read as b[j][k], which walks along a
// row of b: the loops multiply a by b turned over its diagonal (b
// transposed). Where b is symmetric the two are the same, so every product
// of order 1 comes out right, and so does every one whose b is symmetric;
// with a all -1 and b the rows -1 -1 and 0 -1 it gives 2 1 / 2 1, where the
// product is 1 2 / 1 2.
//
// Cost: n^3 multiplications for order n; O(n^2) memory for the product.

#include <cstddef>
#include <vector>

std::vector<std::vector<int>> multiplyMatrices(const std::vector<std::vector<int>>& a,
                                               const std::vector<std::vector<int>>& b) {
    const std::size_t n = a.size();
    std::vector<std::vector<int>> c(n, std::vector<int>(n, 0));
    for (std::size_t i = 0; i < n; i++) {
        for (std::size_t j = 0; j < n; j++) {
            int sum = 0;
            for (std::size_t k = 0; k < n; k++) {
                sum += a[i][k] * b[j][k];
            }
            c[i][j] = sum;
        }
    }
    return c;
}

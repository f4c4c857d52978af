// Your own matrix product, to run beside the course's two programs:
//   ./compare matrix INSTANCE --with this-file.cpp
//
// Write multiplyMatrices(): a and b are square matrices of the same order
// n, given as n rows of n entries (a[i][j] is row i, column j, from 0);
// return their product a x b the same way, n rows of n entries.
//
// Instances: order 1 to 256, any order (not only powers of two); entries
// -1000 to 1000, so that no entry of the product, nor any sum on the way to
// it, overflows an int.
//
// Judged as the course's two products are: entry for entry against a
// triple loop in long long ("agrees", or "differs in N entries, first row
// i, column j: x, not y"); a product of another shape is wrong.
//
// This body answers an empty matrix, which is no product: until you write
// your own, your row does not agree with the reference on any instance it
// checks, and a hunt finds a miss on the first instance it tries. Write
// helper functions as you need them (a recursive one that multiplies
// blocks, say); no main is needed.

#include <vector>

std::vector<std::vector<int>> multiplyMatrices(const std::vector<std::vector<int>>& a,
                                               const std::vector<std::vector<int>>& b) {
    static_cast<void>(a);
    static_cast<void>(b);
    return {};
}

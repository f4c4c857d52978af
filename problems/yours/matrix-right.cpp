// A learner's matrix product that is right, by blocks of any size. A
// recursive helper adds the product of a block of rows of a (over a range
// of its columns) and the matching block of b into a block of c: it cuts
// the longest of the three ranges in two and does each half, until the
// block is small enough for three plain loops. The order need not be a
// power of two: a range of odd length is cut into two unequal halves.
//
// Cost: n^3 multiplications for order n, the same as the plain loops, in
// about 2 (n / 16)^3 calls; O(n^2) memory for the product.

#include <cstddef>
#include <vector>

namespace {

using Matrix = std::vector<std::vector<int>>;

struct Range {
    std::size_t from;
    std::size_t to;  // one past the last
    std::size_t size() const {
        return to - from;
    }
};

const std::size_t SMALL = 16;

// c[rows][cols] += a[rows][inner] x b[inner][cols].
void addBlock(const Matrix& a, const Matrix& b, Matrix& c, Range rows, Range inner, Range cols) {
    if (rows.size() <= SMALL && inner.size() <= SMALL && cols.size() <= SMALL) {
        for (std::size_t i = rows.from; i < rows.to; i++) {
            for (std::size_t k = inner.from; k < inner.to; k++) {
                for (std::size_t j = cols.from; j < cols.to; j++) {
                    c[i][j] += a[i][k] * b[k][j];
                }
            }
        }
        return;
    }
    if (rows.size() >= inner.size() && rows.size() >= cols.size()) {
        const std::size_t middle = rows.from + rows.size() / 2;
        addBlock(a, b, c, {rows.from, middle}, inner, cols);
        addBlock(a, b, c, {middle, rows.to}, inner, cols);
    } else if (inner.size() >= cols.size()) {
        const std::size_t middle = inner.from + inner.size() / 2;
        addBlock(a, b, c, rows, {inner.from, middle}, cols);
        addBlock(a, b, c, rows, {middle, inner.to}, cols);
    } else {
        const std::size_t middle = cols.from + cols.size() / 2;
        addBlock(a, b, c, rows, inner, {cols.from, middle});
        addBlock(a, b, c, rows, inner, {middle, cols.to});
    }
}

}  // namespace

std::vector<std::vector<int>> multiplyMatrices(const std::vector<std::vector<int>>& a,
                                               const std::vector<std::vector<int>>& b) {
    const std::size_t n = a.size();
    Matrix c(n, std::vector<int>(n, 0));
    addBlock(a, b, c, {0, n}, {0, n}, {0, n});
    return c;
}

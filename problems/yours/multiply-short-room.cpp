// A learner's long multiplication that is wrong: the product gets one
// digit too few. Every digit of x times every digit of y is added into the
// column of its weight, and one carry pass from the units up leaves a
// single digit in each column.
//
// What is wrong: for factors of L1 and L2 digits it keeps L1 + L2 - 1
// columns, as many as the weights the digit products land on; but the top
// column's sum can reach 10 or more, its carry needs one column more, and
// the carry pass drops it. 2 x 5 comes out as 0: the 1 of 10 has no column
// to go to.
//
// Cost: O(L1 L2) digit products for factors of L1 and L2 digits; O(L1 + L2)
// memory.

#include <cstddef>
#include <string>
#include <vector>

std::string multiplyDigits(const std::string& x, const std::string& y) {
    const std::size_t columns = x.size() + y.size() - 1;
    std::vector<int> column(columns, 0);  // column[m]: the weight 10^m
    for (std::size_t i = 0; i < x.size(); i++) {
        for (std::size_t j = 0; j < y.size(); j++) {
            const int a = x[x.size() - 1 - i] - '0';
            const int b = y[y.size() - 1 - j] - '0';
            column[i + j] += a * b;
        }
    }
    for (std::size_t m = 0; m < columns; m++) {
        if (m + 1 < columns) {
            column[m + 1] += column[m] / 10;
        }
        column[m] %= 10;
    }
    std::string product;
    for (std::size_t m = columns; m-- > 0;) {
        if (!product.empty() || column[m] != 0) {
            product += static_cast<char>('0' + column[m]);
        }
    }
    return product.empty() ? "0" : product;
}

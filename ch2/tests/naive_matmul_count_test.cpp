// Tests of the counted triple-loop product on matrices other than the
// built-in ones: zero and negative entries, every order from 0 to the 3 the
// arrays hold, and a result array that starts with stale values.

#include <string>

#include <gtest/gtest.h>

#define main naive_matmul_count_main
#include "naive_matmul_count.cpp"
#undef main

TEST(CountedProduct, FormsTheProductAndCountsNCubedMultiplications) {
    const int a[3][3] = {{0, -2, 3}, {-4, 0, 0}, {7, -1, -9}};
    const int b[3][3] = {{5, 0, -6}, {0, 0, 0}, {-3, 8, 1}};
    const int S = 12345;  // a stale value the product must not keep
    const struct {
        int n;
        int count;
        int product[3][3];  // the product of the leading n x n blocks; S outside them
    } cases[] = {
        {3, 27, {{-9, 24, 3}, {-20, 0, 24}, {62, -72, -51}}},
        {2, 8, {{0, 0, S}, {-20, 0, S}, {S, S, S}}},
        {1, 1, {{0, S, S}, {S, S, S}, {S, S, S}}},
        {0, 0, {{S, S, S}, {S, S, S}, {S, S, S}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE("order " + std::to_string(test.n));
        int result[3][3];
        for (auto& row : result) {
            for (int& cell : row) {
                cell = S;
            }
        }
        EXPECT_EQ(multiplyCounting(a, b, result, test.n), test.count);
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                EXPECT_EQ(result[i][j], test.product[i][j]) << "element (" << i << ", " << j << ")";
            }
        }
    }
}

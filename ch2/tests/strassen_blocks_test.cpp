// Tests of the block matrix product's functions: the seven-product base case
// against the four-term formulas, the recursive product against the triple
// loop on larger orders, the release of every block, the power-of-two test
// and the answer to a failed allocation.

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "counted_alloc.h"
#include "random_cases.h"

// The macros are set only after the headers above have been read, so they rename malloc and free
// in the included source and leave the library's own declarations alone. Renaming main keeps the
// program's entry point from clashing with that of the test program.
#define malloc testsupport::countedMalloc
#define free testsupport::countedFree
#define main strassen_blocks_main
#include "strassen_blocks.cpp"
#undef main
#undef free
#undef malloc

using testsupport::allocations;

namespace {

using Matrix = std::vector<int>;

// The ordinary product of two matrices of order n, by the triple loop.
Matrix tripleLoop(const Matrix& a, const Matrix& b, int n) {
    Matrix c(static_cast<size_t>(n) * n, 0);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            for (int k = 0; k < n; k++) {
                c[i * n + j] += a[i * n + k] * b[k * n + j];
            }
        }
    }
    return c;
}

// Quadrant q (0 = 11, 1 = 12, 2 = 21, 3 = 22) of a matrix of order n.
Matrix quadrant(const Matrix& m, int n, int q) {
    int h = n / 2;
    Matrix part;
    for (int i = 0; i < h; i++) {
        for (int j = 0; j < h; j++) {
            // Matrices are stored row by row, so q / 2 picks the lower half and q % 2 the right
            // half. For n = 4 and q = 2, the element i = 0, j = 1 is read from (0 + 2) * 4 + 1 + 0
            // = 9, which is row 2, column 1.
            part.push_back(m[(i + (q / 2) * h) * n + j + (q % 2) * h]);
        }
    }
    return part;
}

}  // namespace

TEST(StrassenBaseCase, AgreesWithTheFourTermFormulas) {
    // Every ordered pair is multiplied, so both a times b and b times a are checked, as well as
    // each matrix times itself.
    const std::vector<std::vector<int>> operands = {
        {0, 0, 0, 0},  {1, 0, 0, 1},     {1, 2, 3, 4},        {5, 6, 7, 8},  {-1, 2, -3, 4},
        {0, -7, 9, 0}, {-5, -5, -5, -5}, {1000, -999, 37, 0}, {2, 0, 0, -3}, {-300, 17, 0, 250},
    };
    for (const Matrix& a : operands) {
        for (const Matrix& b : operands) {
            int result[4];
            getResult(a.data(), b.data(), result);
            // Elements run 11, 12, 21, 22. For (1 2; 3 4) times (5 6; 7 8) they are 19, 22, 43 and
            // 50.
            const int expected[4] = {
                a[0] * b[0] + a[1] * b[2],
                a[0] * b[1] + a[1] * b[3],
                a[2] * b[0] + a[3] * b[2],
                a[2] * b[1] + a[3] * b[3],
            };
            for (int k = 0; k < 4; k++) {
                EXPECT_EQ(result[k], expected[k])
                    << "element " << k << " of (" << a[0] << " " << a[1] << "; " << a[2] << " "
                    << a[3] << ") times (" << b[0] << " " << b[1] << "; " << b[2] << " " << b[3]
                    << ")";
            }
        }
    }
}

TEST(StrassenBlocks, EqualsTheTripleLoopAndReleasesEveryBlock) {
    std::mt19937 rng(20240501);
    for (int n : {2, 4, 8, 16, 32}) {
        for (int round = 0; round < 3; round++) {
            SCOPED_TRACE("order " + std::to_string(n) + ", round " + std::to_string(round));
            const int count = n * n;
            // Entries this small keep the sums far from overflow: at order 32 an element of the
            // product is at most 32 * 20 * 20 = 12800 in size.
            Matrix a = testsupport::randomInts(rng, count, -20, 20);
            Matrix b = testsupport::randomInts(rng, count, -20, 20);
            Matrix expected = tripleLoop(a, b, n);
            // The four product quadrants differ, so a block put in the wrong
            // place cannot go unnoticed.
            for (int p = 0; p < 4; p++) {
                for (int q = p + 1; q < 4; q++) {
                    // This checks the generated data, not sMM. At order 2 a quadrant is a single
                    // number, so another seed or range could produce a tie and end the test here.
                    ASSERT_NE(quadrant(expected, n, p), quadrant(expected, n, q));
                }
            }

            // No element of the product can be INT_MIN, so one that sMM leaves unwritten shows up
            // as a mismatch.
            Matrix result(static_cast<size_t>(count), INT_MIN);
            testsupport::resetAllocations();
            sMM(a.data(), b.data(), result.data(), n);
            EXPECT_EQ(result, expected);
            EXPECT_EQ(allocations.frees, allocations.mallocs);
            if (n == 2) {
                EXPECT_EQ(allocations.mallocs, 0) << "the base case allocates nothing";
            }
        }
    }
}

TEST(StrassenPowerOfTwo, IsTrueExactlyWhenOneBitIsSetAndForZero) {
    // INT_MIN has only its sign bit set and so counts as true, while -2 has every bit set but the
    // lowest. Zero is accepted too, so a true answer does not prove that the number is positive.
    const struct {
        int num;
        bool expected;
    } cases[] = {
        {0, true},   {1, true},       {2, true},       {4, true},
        {6, false},  {443, false},    {1 << 30, true}, {(1 << 30) + 1, false},
        {-2, false}, {INT_MIN, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(isPowerOfTwo(test.num), test.expected) << test.num;
    }
}

TEST(StrassenFailure, FailedAllocationEndsWithStatus1) {
    // The values place the failure at different points of one order 8 product. Each must stay
    // below the number of allocations that product makes, or nothing fails and the expected
    // message is missing.
    for (long failAfter : {0L, 5L, 12L, 20L}) {
        SCOPED_TRACE("allocation " + std::to_string(failAfter) + " fails");
        // The failure ends the whole process, so the call runs in a child and the test program
        // survives to inspect the outcome.
        auto child = testsupport::runInChild([failAfter] {
            Matrix a(64, 1);
            Matrix b(64, 2);
            Matrix c(64);
            testsupport::resetAllocations();
            allocations.failAfter = failAfter;
            sMM(a.data(), b.data(), c.data(), 8);
        });
        EXPECT_TRUE(child.exited);
        EXPECT_EQ(child.status, 1);
        // The whole error text is compared, so the message must appear exactly once, however deep
        // in the recursion the allocation failed.
        EXPECT_EQ(child.err, "Memory allocation failed\n");
        EXPECT_EQ(child.out, "");
    }
}

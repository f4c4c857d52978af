// Tests of the three-product split multiplication: the worked edge cases,
// generated factors against the exact integer product for every digit count
// from 1 to 9, products above 2^53 against the same steps written out
// again, and the refused arguments.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

#define main karatsuba_split_main
#include "karatsuba_split.cpp"
#undef main

namespace {

// The split's steps written out again, apart from the program's code: the
// parts in 64-bit integers, the powers of ten from a table of exact doubles
// rather than pow, and every rounding step of the double arithmetic in the
// order the method fixes. Above 2^53 the doubles round, and where they
// round depends on where the factors are split and on how the three parts
// are added up, so only the same steps give the same double.
double sameSteps(int64_t x, int64_t y, int n) {
    static const double tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    x = x < 0 ? -x : x;
    y = y < 0 ? -y : y;
    if (n == 1) {
        return static_cast<double>(y) * static_cast<double>(x);
    }
    const int even = n - n % 2;  // an odd count is reduced by one
    const int h = even / 2;
    const auto split = static_cast<int64_t>(tens[h]);
    const int64_t a = x / split;
    const int64_t b = x % split;
    const int64_t c = y / split;
    const int64_t d = y % split;
    const double ac = sameSteps(a, c, h);
    const double bd = sameSteps(b, d, h);
    const double abcd = sameSteps(a + b, c + d, h);
    const double high = tens[even] * ac;
    const double middle = (abcd - ac) - bd;
    const double upper = tens[h] * middle + high;  // rounded before bd is added
    return upper + bd;
}

}  // namespace

TEST(SplitProduct, GivesTheWorkedEdgeCases) {
    const struct {
        int x;
        int y;
        int n;
        double product;
    } cases[] = {
        {83, 8, 1, 664},                              // count 1 multiplies directly
        {12, 34, 2, 408},                             // count 2 splits at 10
        {12, 34, 3, 408},                             // count 3 like count 2
        {776264207, 8867760, 9, 6883724684266320.0},  // the built-in factors
        {776264207, 8867760, 8, 6883724684266320.0},  // count 8 like count 9
        {-12, 34, 2, 408},                            // the sign is dropped
        {12, -34, 2, 408},
        {-5, -6, 1, 30},
        {0, 123456789, 9, 0},  // a zero factor
        {98765, 0, 5, 0},
        {123, 456, 19, 56088},                       // the largest count
        {INT_MAX, 4194304, 10, 9007199250546688.0},  // (2^31 - 1) * 2^22 < 2^53
    };
    for (const auto& test : cases) {
        EXPECT_EQ(bigdataride(test.x, test.y, test.n), test.product)
            << test.x << " times " << test.y << " with count " << test.n;
    }
}

TEST(SplitProduct, IsExactBelow2To53ForEveryCountFrom1To9) {
    std::mt19937 rng(53);
    const int64_t limit = int64_t{1} << 53;
    for (int n = 1; n <= 9; n++) {
        for (int round = 0; round < 500; round++) {
            int x = testsupport::randomInt(rng, -INT_MAX, INT_MAX);
            const int64_t absX = x < 0 ? -int64_t{x} : int64_t{x};
            // The largest |y| that keeps |x * y| below 2^53.
            const int64_t room = absX == 0 ? INT_MAX : (limit - 1) / absX;
            int y =
                testsupport::randomInt(rng, 0, static_cast<int>(std::min<int64_t>(room, INT_MAX)));
            if (round % 2 == 1) {
                y = -y;
            }
            const int64_t exact = absX * (y < 0 ? -int64_t{y} : int64_t{y});
            ASSERT_LT(exact, limit);
            EXPECT_EQ(bigdataride(x, y, n), static_cast<double>(exact))
                << x << " times " << y << " with count " << n;
        }
    }
}

TEST(SplitProduct, Above2To53GivesWhatTheSameDoubleStepsGive) {
    const struct {
        int x;
        int y;
        int n;
    } cases[] = {
        {730651103, 1202561491, 9},   // 77 below the exact product
        {354442763, 452737118, 9},    // a split at 10^5 or bd added first would round apart
        {-354442763, 452737118, 9},   // the sign is dropped here too
        {1314291947, 962210967, 10},  // bd added to the high part first would round apart
        {INT_MAX, INT_MAX, 19},       // the largest count, split at 10^9
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.x) + " times " + std::to_string(test.y) + " with count " +
                     std::to_string(test.n));
        const int64_t exact = std::llabs(int64_t{test.x} * test.y);
        ASSERT_GT(exact, int64_t{1} << 53);
        EXPECT_EQ(bigdataride(test.x, test.y, test.n), sameSteps(test.x, test.y, test.n));
    }
}

TEST(SplitProduct, RefusesACountOutside1To19AndTheMostNegativeInt) {
    const struct {
        int x;
        int y;
        int n;
        const char* message;
    } cases[] = {
        {12, 34, 0, "bigdataride: the digit count 0 is outside 1 to 19\n"},
        {12, 34, -3, "bigdataride: the digit count -3 is outside 1 to 19\n"},
        {12, 34, 20, "bigdataride: the digit count 20 is outside 1 to 19\n"},
        {INT_MIN, 2, 10, "bigdataride: the factor -2147483648 has no absolute value in an int\n"},
        {2, INT_MIN, 10, "bigdataride: the factor -2147483648 has no absolute value in an int\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        auto child = testsupport::runInChild([&test] { bigdataride(test.x, test.y, test.n); });
        EXPECT_TRUE(child.exited);
        EXPECT_EQ(child.status, 1);
        EXPECT_EQ(child.err, test.message);
        EXPECT_EQ(child.out, "");
    }
}

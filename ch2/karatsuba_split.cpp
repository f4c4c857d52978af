// Multiplication of two integers by splitting each at a power of ten and
// forming three recursive products per level instead of four, with the
// partial results carried as doubles.
//
// Method: with x = a * 10^h + b and y = c * 10^h + d,
//     x * y = ac * 10^2h + ((a + b)(c + d) - ac - bd) * 10^h + bd,
// so the high parts, the low parts and the sums of the parts give the whole
// product. An odd digit count is first reduced by one, then halved.
//
// Cost, for factors of n digits: T(n) = 3 T(n/2) + O(1), so O(n^log2(3)),
// about O(n^1.585), digit products; O(log n) space for the recursion.

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The product of |x| and |y|, split by the digit count n. Outside 1 to 19
// the recursion has no base case (n < 1) or the split factor does not fit
// in an int (n > 19), and the most negative int has no absolute value, so
// such arguments are refused on standard error with exit status 1. The
// result is exact while every partial product stays below 2^53.
double bigdataride(int x, int y, int n) {
    if (n < 1 || n > 19) {
        fprintf(stderr, "bigdataride: the digit count %d is outside 1 to 19\n", n);
        exit(1);
    }
    if (x == INT_MIN || y == INT_MIN) {
        fprintf(stderr, "bigdataride: the factor %d has no absolute value in an int\n", INT_MIN);
        exit(1);
    }
    x = abs(x);
    y = abs(y);
    if (n == 1) {
        return static_cast<double>(y) * static_cast<double>(x);
    }
    if (n % 2 == 1) {
        n = n - 1;
    }
    int h = n / 2;
    int halfPow = static_cast<int>(pow(10.0, h));
    int a = x / halfPow;
    int b = x % halfPow;
    int c = y / halfPow;
    int d = y % halfPow;

    double ac = bigdataride(a, c, h);
    double bd = bigdataride(b, d, h);
    int aJb = a + b;  // at most (INT_MAX / 10) + 10^9, within an int
    int cJd = c + d;
    double abcd = bigdataride(aJb, cJd, h);

    double high = pow(10.0, n) * ac;
    double middle = (abcd - ac) - bd;
    return pow(10.0, h) * middle + high + bd;
}

int main() {
    int x = 776264207;
    int y = 8867760;
    char sx[20];
    snprintf(sx, 20, "%ld", static_cast<long>(x));
    int n = static_cast<int>(strlen(sx));
    double s = bigdataride(x, y, n);
    printf("大数相乘的计算结果为：%lf\n", s);
    return 0;
}

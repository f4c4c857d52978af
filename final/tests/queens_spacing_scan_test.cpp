// Tests of the spaced-queens searches on board sizes and boards other than
// the scan's own report: the compatibility test on every small board, both
// searches against an exhaustive reference, how they leave the found flag
// and the board, and how often the search calls place, counted in an
// instrumented copy of the program (queens_spacing_scan_calls.cpp).

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define main queens_spacing_scan_main
#include "queens_spacing_scan.cpp"
#undef main

namespace {

// Whether the queens of rows i < j clash, by the four rules one after the
// other: same column, same diagonal, columns closer than 2, rows closer
// than 2.
bool clash(const std::vector<int>& x, int i, int j) {
    const int columns = std::abs(x[j] - x[i]);
    const int rows = std::abs(j - i);
    return x[i] == x[j] || rows == columns || columns <= 1 || rows <= 1;
}

bool compatibleWithRowsAbove(const std::vector<int>& x, int j) {
    for (int i = 1; i < j; i++) {
        if (clash(x, i, j)) {
            return false;
        }
    }
    return true;
}

// Calls visit on every board of size n: x[1..n] each from 1 to n, slot 0
// left at 0. Stops early when visit returns true, and then returns true.
template <typename Visit>
bool forEveryBoard(int n, Visit visit) {
    std::vector<int> x(static_cast<size_t>(n) + 1, 1);
    x[0] = 0;
    while (true) {
        if (visit(x)) {
            return true;
        }
        int r = n;
        while (r >= 1 && x[r] == n) {
            x[r] = 1;
            r--;
        }
        if (r == 0) {
            return false;
        }
        x[r]++;
    }
}

bool someBoardHolds(int n) {
    return forEveryBoard(n, [n](const std::vector<int>& x) {
        for (int j = 2; j <= n; j++) {
            if (!compatibleWithRowsAbove(x, j)) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace

TEST(QueensPlace, AppliesTheFourRulesOnEverySmallBoard) {
    for (int n = 1; n <= 6; n++) {
        SCOPED_TRACE("n = " + std::to_string(n));
        long accepted = 0;
        long boards = 0;
        forEveryBoard(n, [&](const std::vector<int>& x) {
            boards++;
            for (int j = 1; j <= n; j++) {
                const int verdict = place(x.data(), j);
                EXPECT_EQ(verdict, compatibleWithRowsAbove(x, j) ? 1 : 0)
                    << "row " << j << " of " << testing::PrintToString(x);
                accepted += verdict;
            }
            return false;
        });
        // The row rule leaves row 1 as the only row that ever accepts.
        EXPECT_EQ(accepted, boards);
    }
}

TEST(QueensSearch, BothSearchesAgreeOnTheFoundFlag) {
    const int slotZero = -7;
    for (int n = 1; n <= 12; n++) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::vector<int> x(static_cast<size_t>(n) + 1);
        x[0] = slotZero;
        int iterative = 0;
        nQNoRec(x.data(), n, &iterative);
        int recursive = 0;
        nQueenRec(x.data(), 1, n, &recursive);
        EXPECT_EQ(iterative, recursive);
        EXPECT_EQ(iterative, n == 1 ? 1 : 0);
        if (n <= 7) {
            EXPECT_EQ(iterative == 1, someBoardHolds(n));
        }
        EXPECT_EQ(x[0], slotZero);  // rows are numbered from 1
    }
}

// The recursive search stops as soon as the flag is non-zero, so only the
// iterative one can show that a failed search leaves the flag as it was.
TEST(QueensSearch, IterativeSearchWritesTheFlagOnlyOnSuccess) {
    const int untouched = -7;
    for (int n = 1; n <= 12; n++) {
        SCOPED_TRACE("n = " + std::to_string(n));
        // A board left over from another search: the search clears it first.
        std::vector<int> x(static_cast<size_t>(n) + 1, n);
        x[0] = 0;
        int flag = untouched;
        nQNoRec(x.data(), n, &flag);
        EXPECT_EQ(flag, n == 1 ? 1 : untouched);
        // Success leaves the one queen in column 1; failure leaves every row
        // empty.
        std::vector<int> expected(static_cast<size_t>(n) + 1, 0);
        if (n == 1) {
            expected[1] = 1;
        }
        EXPECT_EQ(x, expected);
    }
}

// In queens_spacing_scan_calls.cpp: the iterative search on a fresh board of
// size n, its flag in found, and how many times it called place.
long spacedQueensPlaceCalls(int n, int* found);

// Each column of row 1 is accepted and every column of row 2 then rejected:
// n + n^2 calls, up to the scan's largest board; the 1 x 1 board succeeds
// at its first call.
TEST(QueensSearch, IterativeSearchCallsPlaceNPlusNSquaredTimes) {
    struct Case {
        int n;
        long calls;
        int found;
    };
    const std::vector<Case> cases = {{1, 1, 1}, {2, 6, 0}, {3, 12, 0}, {4, 20, 0}, {100, 10100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        int found = -1;
        EXPECT_EQ(spacedQueensPlaceCalls(c.n, &found), c.calls);
        EXPECT_EQ(found, c.found);
    }
}

// The recursive search leaves each row it reached at the last column it
// tried: the queen of a 1 x 1 board in column 1; on a larger board row 1 in
// column n, and row 2, whose every column was rejected, in column n too.
// The rows below are never reached.
TEST(QueensSearch, RecursiveSearchLeavesTheLastColumnsTried) {
    const int untouched = -7;
    const std::vector<std::vector<int>> boards = {
        {untouched, 1},
        {untouched, 2, 2},
        {untouched, 3, 3, untouched},
        {untouched, 5, 5, untouched, untouched, untouched},
    };
    for (const std::vector<int>& expected : boards) {
        const int n = static_cast<int>(expected.size()) - 1;
        SCOPED_TRACE("n = " + std::to_string(n));
        std::vector<int> x(expected.size(), untouched);
        int found = 0;
        nQueenRec(x.data(), 1, n, &found);
        EXPECT_EQ(found, n == 1 ? 1 : 0);
        EXPECT_EQ(x, expected);
    }
}

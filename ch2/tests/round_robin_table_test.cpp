// Tests of the round-robin schedule: the table for 1 to 64 players against
// the properties of a schedule and the closed form, the printed layout, and
// the allocation and release of the table by main.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "counted_alloc.h"

// These macros come after the standard headers, whose own declarations must keep their names, and
// are undefined right after the program's source, so that its calls to malloc and free are the
// ones counted.
#define malloc testsupport::countedMalloc
#define free testsupport::countedFree
#define main round_robin_table_main
#include "round_robin_table.cpp"
#undef main
#undef free
#undef malloc

using testsupport::allocations;
using testsupport::captureStdout;

namespace {

// An n x n table whose cells all start at -1, with its row pointers.
struct Table {
    std::vector<std::vector<int>> cells;
    // Points into the buffers owned by cells. Moving a Table keeps these pointers valid, but a
    // copy's rows would still point at the original's cells.
    std::vector<int*> rows;
};

Table blankTable(int n) {
    Table t;
    t.cells.assign(static_cast<size_t>(n), std::vector<int>(static_cast<size_t>(n), -1));
    for (std::vector<int>& row : t.cells) {
        t.rows.push_back(row.data());
    }
    return t;
}

}  // namespace

TEST(RoundRobin, EveryDayPairsThePlayersForUpTo64Players) {
    for (int k = 0; k <= 6; k++) {
        SCOPED_TRACE("k = " + std::to_string(k));
        const int n = 1 << k;
        Table t = blankTable(n);
        table(k, t.rows.data(), n);
        for (int p = 0; p < n; p++) {
            EXPECT_EQ(t.cells[p][0], p + 1);
            std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
            for (int d = 0; d < n; d++) {
                // Cells hold player numbers from 1, while q counts from 0. A cell left at -1 gives
                // q = -2 and stops the test before q is used as an index.
                const int q = t.cells[p][d] - 1;
                ASSERT_TRUE(q >= 0 && q < n) << "cell (" << p << ", " << d << ")";
                EXPECT_FALSE(seen[q + 1]) << "player " << q + 1 << " twice in row " << p;
                seen[q + 1] = true;
                EXPECT_EQ(t.cells[q][d], p + 1)
                    << "day " << d << " pairs " << p + 1 << ", " << q + 1;
                // The closed form: on day 3, row 5 holds 7 because 5 ^ 3 = 6, and row 6 holds 6
                // because 6 ^ 3 = 5, so the two players name each other. On day 0 each player
                // meets only itself.
                EXPECT_EQ(q, p ^ d) << "cell (" << p << ", " << d << ")";
            }
        }
    }
}

TEST(RoundRobin, PrintsOnePlayerAndARuleOfNPlusOneGroups) {
    Table one = blankTable(1);
    table(0, one.rows.data(), 1);
    EXPECT_EQ(captureStdout([&] { printTable(one.rows.data(), 1); }),
              "选手 | \n----------\n 1   | \n");

    for (int k = 1; k <= 4; k++) {
        const int n = 1 << k;
        Table t = blankTable(n);
        table(k, t.rows.data(), n);
        auto lines = testsupport::splitLines(captureStdout([&] { printTable(t.rows.data(), n); }));
        ASSERT_EQ(lines.size(), static_cast<size_t>(n) + 2) << "k = " << k;
        // Five dashes for each of the n day columns and for the player column: 15 when n is 2.
        EXPECT_EQ(lines[1], std::string(5 * (static_cast<size_t>(n) + 1), '-')) << "k = " << k;
    }
}

TEST(RoundRobin, MainReleasesTheTableAndStopsWithoutMemory) {
    testsupport::resetAllocations();
    captureStdout([] { round_robin_table_main(); });
    EXPECT_EQ(allocations.mallocs, 9) << "the row pointers and eight rows";
    EXPECT_EQ(allocations.frees, allocations.mallocs);

    // Counting the nine allocations from 0, these are the row pointers, the first row and the last
    // row, so the failure is met at both ends of the row loop.
    for (long failAfter : {0L, 1L, 8L}) {
        SCOPED_TRACE("allocation " + std::to_string(failAfter) + " fails");
        auto child = testsupport::runInChild([failAfter] {
            testsupport::resetAllocations();
            allocations.failAfter = failAfter;
            round_robin_table_main();
        });
        EXPECT_TRUE(child.exited);
        EXPECT_EQ(child.status, 1);
        EXPECT_EQ(child.err, "Memory allocation failed\n");
        EXPECT_EQ(child.out, "");
    }
}

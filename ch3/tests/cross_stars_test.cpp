// Tests of the diagonal cross on several sizes: where the asterisks stand on
// each line and how long each line is, and that a size of 0 prints nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

#define main cross_stars_main
#include "cross_stars.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::splitLines;

TEST(CrossStars, PlacesTheAsterisksOfEachRow) {
    struct Row {
        std::vector<size_t> stars;  // offsets from the start of the line
        size_t length;              // without the newline
    };
    struct Case {
        int n;
        std::vector<Row> rows;
    };
    const Row outer{{0, 33}, 38};
    const Row second{{4, 29}, 38};
    const Row third{{8, 25}, 38};
    const Row fourth{{12, 21}, 38};
    const std::vector<Case> cases = {
        {1, {{{0}, 5}}},
        // Even: no cell lies on both diagonals.
        {2, {{{0, 5}, 10}, {{0, 5}, 10}}},
        {9, {outer, second, third, fourth, {{16}, 37}, fourth, third, second, outer}},
        // No row at all: nothing, not even a newline.
        {0, {}},
        {-3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        const std::string out = captureStdout([&] { pringDuijiao(c.n); });
        if (c.rows.empty()) {
            EXPECT_EQ(out, "");
            continue;
        }
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n');
        const std::vector<std::string> lines = splitLines(out);
        ASSERT_EQ(lines.size(), c.rows.size());
        for (size_t i = 0; i < lines.size(); i++) {
            std::string expected(c.rows[i].length, ' ');
            for (size_t star : c.rows[i].stars) {
                expected[star] = '*';
            }
            EXPECT_EQ(lines[i], expected) << "row " << i;
        }
    }
}

// Tests of the glued-pair search in letters: its listing against the digit
// listing, which lives in its own program and is included here under a
// namespace of its own, and the search resumed from partial orders.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

namespace digits {
#define main glued_pair_orders_digits_main
#include "glued_pair_orders_digits.cpp"
#undef main
}  // namespace digits

#define main glued_pair_orders_letters_main
#include "glued_pair_orders_letters.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::splitLines;

TEST(GluedPairLetters, MatchesTheDigitListingLineForLine) {
    const std::vector<std::string> letters =
        splitLines(captureStdout([] { glued_pair_orders_letters_main(); }));
    const std::vector<std::string> numbers =
        splitLines(captureStdout([] { digits::glued_pair_orders_digits_main(); }));
    ASSERT_EQ(letters.size(), numbers.size());
    EXPECT_EQ(letters.size(), 6U);
    for (size_t i = 0; i < letters.size(); i++) {
        // "1 2 3 4 " becomes "ABCD": each digit then its space.
        std::string mapped;
        for (size_t k = 0; k < numbers[i].size(); k += 2) {
            mapped += static_cast<char>('A' + (numbers[i][k] - '1'));
        }
        EXPECT_EQ(letters[i], mapped) << "line " << i + 1 << ": " << numbers[i];
        EXPECT_EQ(letters[i].find("BA"), std::string::npos) << letters[i];
        EXPECT_NE(letters[i].find("AB"), std::string::npos) << letters[i];
        EXPECT_EQ(letters[i].find('A'), letters[i].rfind('A')) << letters[i];
    }
}

TEST(GluedPairLetters, ResumesFromPartialOrdersAndRestoresTheMarks) {
    struct Case {
        const char* what;
        std::vector<int> filled;  // items on the first positions
        int step;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"complete order", {2, 3, 0, 1}, 4, "CDAB\n"},
        {"after the pair", {0, 1}, 2, "ABCD\nABDC\n"},
        {"after D", {3}, 1, "DABC\nDCAB\n"},
        {"pair on the last two positions", {3, 2}, 2, "DCAB\n"},
        {"one position left", {0, 1, 3}, 3, "ABDC\n"},
        // Not reachable from main: one position left while the pair is free.
        // The pair does not fit, and A and B never stand alone.
        {"one position left, pair free", {2, 3, 3}, 3, ""},
    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.what);
        int path[5] = {-1, -1, -1, -1, -1};  // path[4] lies past the order
        bool used[4] = {false, false, false, false};
        for (size_t k = 0; k < state.filled.size(); k++) {
            path[k] = state.filled[k];
            used[state.filled[k]] = true;
        }
        const std::vector<bool> marks(used, used + 4);
        EXPECT_EQ(captureStdout([&] { backtrack(path, used, state.step); }), state.expected);
        EXPECT_EQ(std::vector<bool>(used, used + 4), marks);
        EXPECT_EQ(path[4], -1);
    }
}

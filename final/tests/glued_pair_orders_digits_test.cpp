// Tests of the glued-pair search in digits: the listing, and the search
// resumed from every partial order, against every order of four items
// filtered by the glue rule; the pair must never run past the last position.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

#define main glued_pair_orders_digits_main
#include "glued_pair_orders_digits.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::splitLines;

namespace {

// Every order of 1 to 4 in which 1 is directly followed by 2, in increasing
// order of the words, printed the program's way.
std::vector<std::string> gluedOrders() {
    std::vector<int> order = {1, 2, 3, 4};
    std::vector<std::string> lines;
    do {
        const auto one = std::find(order.begin(), order.end(), 1);
        if (one + 1 != order.end() && *(one + 1) == 2) {
            std::string line;
            for (int item : order) {
                line += std::to_string(item) + " ";
            }
            lines.push_back(line);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return lines;
}

}  // namespace

TEST(GluedPairDigits, ListsEveryOrderWithTheGluedPairOnce) {
    const std::vector<std::string> lines =
        splitLines(captureStdout([] { glued_pair_orders_digits_main(); }));
    EXPECT_EQ(lines, gluedOrders());
    EXPECT_EQ(lines.size(), 6U);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("2 1"), std::string::npos) << line;
        EXPECT_NE(line.find("1 2"), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '1'), 1) << line;
    }
}

// Every partial order the search passes through is a prefix of a listed
// order that does not end between 1 and 2. Resumed from there, the search
// lists exactly the orders that extend it, and leaves the marks and the slot
// past the order as it found them. The last state, one position left while
// the pair is free, never arises from main: nothing fits there.
TEST(GluedPairDigits, ResumedFromAPartialOrderListsItsExtensions) {
    struct State {
        std::vector<int> filled;  // items on the first positions, 0-based
        std::string expected;
    };
    std::vector<State> states;
    for (const std::string& order : gluedOrders()) {
        std::vector<int> items;
        for (size_t k = 0; k < order.size(); k += 2) {
            items.push_back(order[k] - '1');
        }
        for (size_t step = 0; step <= 4; step++) {
            if (step > 0 && items[step - 1] == 0) {
                continue;  // the pair is placed whole
            }
            const std::string prefix = order.substr(0, 2 * step);
            State state{std::vector<int>(items.begin(), items.begin() + static_cast<long>(step)),
                        ""};
            for (const std::string& extension : gluedOrders()) {
                if (extension.compare(0, prefix.size(), prefix) == 0) {
                    state.expected += extension + "\n";
                }
            }
            if (std::none_of(states.begin(), states.end(),
                             [&](const State& seen) { return seen.filled == state.filled; })) {
                states.push_back(state);
            }
        }
    }
    EXPECT_EQ(states.size(), 16U);  // the root, 6 orders, and 9 states between
    states.push_back({{2, 3, 3}, ""});

    for (const State& state : states) {
        SCOPED_TRACE("resumed after " + testing::PrintToString(state.filled));
        int path[5] = {-1, -1, -1, -1, -1};  // path[4] lies past the order
        bool used[4] = {false, false, false, false};
        for (size_t k = 0; k < state.filled.size(); k++) {
            path[k] = state.filled[k];
            used[state.filled[k]] = true;
        }
        const bool before[4] = {used[0], used[1], used[2], used[3]};
        const int step = static_cast<int>(state.filled.size());
        EXPECT_EQ(captureStdout([&] { backtrack(path, used, step); }), state.expected);
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(used[k], before[k]) << "mark of item " << k + 1;
        }
        EXPECT_EQ(path[4], -1);
    }
}

// Tests of the two n-queens searches on boards other than the built-in one:
// how many solutions each finds, that they are valid boards found in the
// same order by both, and the trace of the recursive search.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

#define main queens_two_ways_main
#include "queens_two_ways.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::splitLines;

namespace {

constexpr int kUnused = -12345;  // in slot 0, which neither search may touch

struct Searches {
    std::vector<std::string> recursive;  // trace and solution lines
    std::vector<std::string> iterative;
};

Searches runBoth(int n) {
    std::vector<int> x(static_cast<size_t>(n) + 1, 0);
    x[0] = kUnused;
    Searches run;
    run.recursive = splitLines(captureStdout([&] { nQueenRec(x.data(), 1, n); }));
    run.iterative = splitLines(captureStdout([&] { nQNoRec(x.data(), n); }));
    EXPECT_EQ(x[0], kUnused);
    return run;
}

bool isTrace(const std::string& line) {
    return line.compare(0, 2, "i=") == 0;
}

std::vector<std::string> solutionLines(const std::vector<std::string>& lines) {
    std::vector<std::string> solutions;
    for (const std::string& line : lines) {
        if (!isTrace(line)) {
            solutions.push_back(line);
        }
    }
    return solutions;
}

// The columns of a solution line, each of which must be followed by a tab.
std::vector<int> columns(const std::string& line) {
    std::vector<int> result;
    size_t start = 0;
    while (start < line.size()) {
        size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            ADD_FAILURE() << "no tab after the last column: " << line;
            break;
        }
        result.push_back(std::stoi(line.substr(start, tab - start)));
        start = tab + 1;
    }
    return result;
}

// One queen per row (by construction of the line) and no two sharing a
// column or a diagonal.
bool isValidBoard(const std::vector<int>& board, int n) {
    if (static_cast<int>(board.size()) != n) {
        return false;
    }
    for (size_t r = 0; r < board.size(); ++r) {
        if (board[r] < 1 || board[r] > n) {
            return false;
        }
        for (size_t s = 0; s < r; ++s) {
            int rows = static_cast<int>(r - s);
            if (board[r] == board[s] || std::abs(board[r] - board[s]) == rows) {
                return false;
            }
        }
    }
    return true;
}

std::string traceLine(int i, int j) {
    return "i=" + std::to_string(i) + ",j=" + std::to_string(j);
}

}  // namespace

// Every board found is valid and they come in strictly increasing
// lexicographic order, so with the known number of solutions each search
// lists all of them, in the order of increasing columns row by row.
TEST(QueensTwoWays, BothSearchesListEverySolutionOfBoardsOf1To10InOrder) {
    const int known[] = {1, 0, 0, 2, 10, 4, 40, 92, 352, 724};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        Searches run = runBoth(n);
        std::vector<std::string> solutions = solutionLines(run.recursive);
        EXPECT_EQ(static_cast<int>(solutions.size()), known[n - 1]);
        EXPECT_EQ(run.iterative, solutions);
        std::vector<int> previous;
        for (const std::string& line : solutions) {
            std::vector<int> board = columns(line);
            EXPECT_TRUE(isValidBoard(board, n)) << line;
            EXPECT_LT(previous, board) << line;
            previous = board;
        }
        // A solution line follows the trace of the last row's placement.
        for (size_t k = 0; k < run.recursive.size(); ++k) {
            if (!isTrace(run.recursive[k])) {
                ASSERT_GT(k, 0U);
                EXPECT_EQ(run.recursive[k - 1].substr(run.recursive[k - 1].find(",j=")),
                          ",j=" + std::to_string(n));
            }
        }
    }
}

TEST(QueensTwoWays, RecursiveTraceOfSmallBoards) {
    EXPECT_EQ(runBoth(1).recursive, (std::vector<std::string>{"i=1,j=1", "1\t"}));
    EXPECT_EQ(runBoth(1).iterative, (std::vector<std::string>{"1\t"}));

    // n = 2: row 1 tries both columns, and after each row 2 tries both.
    std::vector<std::string> two;
    for (int first = 1; first <= 2; ++first) {
        two.push_back(traceLine(first, 1));
        two.push_back(traceLine(1, 2));
        two.push_back(traceLine(2, 2));
    }
    EXPECT_EQ(runBoth(2).recursive, two);

    const struct {
        int n;
        size_t traceLines;
    } lengths[] = {{2, 6}, {3, 18}, {4, 60}};
    for (const auto& length : lengths) {
        SCOPED_TRACE("n = " + std::to_string(length.n));
        Searches run = runBoth(length.n);
        EXPECT_EQ(run.recursive.size() - solutionLines(run.recursive).size(), length.traceLines);
    }

    EXPECT_EQ(runBoth(4).iterative, (std::vector<std::string>{"2\t4\t1\t3\t", "3\t1\t4\t2\t"}));
    EXPECT_EQ(runBoth(8).iterative.front(), "1\t5\t8\t6\t3\t7\t2\t4\t");
}

TEST(QueensTwoWays, IterativeSearchClearsWhatTheBoardHolds) {
    const int n = 6;
    std::string fresh;
    {
        std::vector<int> x(n + 1, 0);
        fresh = captureStdout([&] { nQNoRec(x.data(), n); });
    }
    for (int leftover : {1, n, 3}) {
        SCOPED_TRACE("every slot holding " + std::to_string(leftover));
        std::vector<int> x(n + 1, leftover);
        EXPECT_EQ(captureStdout([&] { nQNoRec(x.data(), n); }), fresh);
    }
}

// Tests of the knapsack table: the table of the built-in instance, and other
// five-item instances of capacity 6 written into the program's arrays, some
// with items of weight or value 0, against the brute-force knapsack
// reference; the traceback's marks must fit and reach the best value.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "knapsack_reference.h"

#define main knapsack_dp_table_main
#include "knapsack_dp_table.cpp"
#undef main

using testsupport::captureStdout;

namespace {

// Every test starts from the built-in items and a zero table, and leaves
// them so.
class KnapsackDpTable : public ::testing::Test {
   protected:
    void SetUp() override {
        std::copy(std::begin(weights), std::end(weights), std::begin(savedWeights));
        std::copy(std::begin(values), std::end(values), std::begin(savedValues));
        clearTable();
    }
    void TearDown() override {
        std::copy(std::begin(savedWeights), std::end(savedWeights), std::begin(weights));
        std::copy(std::begin(savedValues), std::end(savedValues), std::begin(values));
        clearTable();
    }
    static void clearTable() {
        for (auto& row : DP) {
            std::fill(std::begin(row), std::end(row), 0);
        }
    }
    // Writes items 1 to 5 into the program's arrays.
    static void load(const testsupport::KnapsackInstance& instance) {
        for (size_t k = 0; k < 5; k++) {
            weights[k + 1] = instance.weights[k];
            values[k + 1] = instance.values[k];
        }
    }

   private:
    int savedWeights[6] = {};
    int savedValues[6] = {};
};

// The marks printResult prints for items 1 to 5, in the form " k号放; " or
// " k号不放; "; empty when the line has another form.
std::vector<int> marksIn(const std::string& line) {
    std::vector<int> marks;
    size_t at = 0;
    for (int k = 1; k <= 5; k++) {
        const std::string item = " " + std::to_string(k) + "号";
        if (line.compare(at, item.size(), item) != 0) {
            return {};
        }
        at += item.size();
        if (line.compare(at, std::string("放; ").size(), "放; ") == 0) {
            marks.push_back(1);
            at += std::string("放; ").size();
        } else if (line.compare(at, std::string("不放; ").size(), "不放; ") == 0) {
            marks.push_back(0);
            at += std::string("不放; ").size();
        } else {
            return {};
        }
    }
    return line.substr(at) == "\n" ? marks : std::vector<int>{};
}

}  // namespace

TEST_F(KnapsackDpTable, FillsTheTableOfTheBuiltInItems) {
    const int expected[6][7] = {
        {0, 0, 0, 0, 0, 0, 0},      {0, 0, 60, 60, 60, 60, 60}, {0, 0, 60, 60, 60, 90, 90},
        {0, 0, 60, 60, 60, 90, 90}, {0, 0, 60, 60, 60, 90, 90}, {0, 0, 60, 60, 60, 90, 120},
    };
    bag01Ditui();
    for (int i = 0; i <= 5; i++) {
        for (int j = 0; j <= 6; j++) {
            EXPECT_EQ(DP[i][j], expected[i][j]) << "DP[" << i << "][" << j << "]";
        }
    }
}

TEST_F(KnapsackDpTable, MatchesTheBruteForceOnOtherInstances) {
    std::mt19937 rng(6);
    for (int round = 0; round < 300; round++) {
        // Weights up to 8, so that some items never fit; small values, so
        // that ties are common.
        testsupport::KnapsackInstance instance =
            testsupport::randomKnapsack(rng, 5, 8, round % 2 == 0 ? 4 : 60);
        instance.capacity = 6;
        if (round % 3 == 0) {
            // An item that weighs nothing and one that is worth nothing.
            instance.weights[static_cast<size_t>(round % 5)] = 0;
            instance.values[static_cast<size_t>((round + 2) % 5)] = 0;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        clearTable();
        load(instance);
        bag01Ditui();

        // Every entry is the best of its first i items within capacity j.
        for (int i = 0; i <= 5; i++) {
            testsupport::KnapsackInstance firstItems;
            firstItems.weights.assign(instance.weights.begin(), instance.weights.begin() + i);
            firstItems.values.assign(instance.values.begin(), instance.values.begin() + i);
            for (int j = 0; j <= 6; j++) {
                firstItems.capacity = j;
                EXPECT_EQ(DP[i][j], testsupport::bruteForceKnapsack(firstItems))
                    << "DP[" << i << "][" << j << "]";
            }
        }

        const std::vector<int> marks = marksIn(captureStdout([] { printResult(5, 6); }));
        ASSERT_EQ(marks.size(), 5U);
        const testsupport::KnapsackChoice chosen = testsupport::choiceTotals(instance, marks);
        EXPECT_LE(chosen.weight, 6);
        EXPECT_EQ(chosen.value, DP[5][6]);
    }
}

TEST_F(KnapsackDpTable, LeavesOutAnItemThatAddsNothingOnEqualValues) {
    // Items 1 and 2 each fill the knapsack with the same value; 3 to 5 never
    // fit. Row 2 equals row 1, so item 2 is left out and item 1 put in.
    load({{6, 6, 7, 8, 9}, {10, 10, 5, 5, 5}, 6});
    bag01Ditui();
    EXPECT_EQ(DP[5][6], 10);
    EXPECT_EQ(captureStdout([] { printResult(5, 6); }),
              " 1号放;  2号不放;  3号不放;  4号不放;  5号不放; \n");
}

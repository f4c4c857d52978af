// Tests of the breadth-first knapsack's queue, search and report on
// instances other than the built-in one, the search against the brute-force
// knapsack reference, the flags in a standalone array of three, and the
// queue's overflow stop.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "knapsack_reference.h"

#define main knapsack_breadth_first_main
#include "knapsack_breadth_first.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::runInChild;

namespace {

struct SearchResult {
    int maxValue = 0;
    bool bestItems[3] = {false, false, false};
    Queue queue;
};

// One fresh search, as main runs it.
SearchResult search(const testsupport::KnapsackInstance& instance) {
    SearchResult result;
    initQueue(&result.queue);
    bag01bfs(&result.queue, instance.weights.data(), instance.values.data(),
             static_cast<int>(instance.weights.size()), instance.capacity, &result.maxValue,
             result.bestItems);
    return result;
}

std::string flags(const bool items[3]) {
    std::string text;
    for (int i = 0; i < 3; i++) {
        text += items[i] ? '1' : '0';
    }
    return text;
}

}  // namespace

TEST(BreadthFirstSearch, BuiltInInstanceAppendsElevenNodes) {
    SearchResult result = search({{16, 15, 15}, {45, 25, 25}, 30});
    EXPECT_EQ(result.maxValue, 50);
    EXPECT_EQ(flags(result.bestItems), "011");
    EXPECT_EQ(result.queue.rear, 10);
    EXPECT_EQ(result.queue.front, 11);
}

TEST(BreadthFirstSearch, MatchesTheBruteForceOptimumAndAppendsEveryFittingNode) {
    std::mt19937 rng(52);
    for (int round = 0; round < 500; round++) {
        testsupport::KnapsackInstance instance = testsupport::randomKnapsack(rng, 3, 10, 6);
        SCOPED_TRACE("round " + std::to_string(round) + ", capacity " +
                     std::to_string(instance.capacity));
        SearchResult result = search(instance);

        int optimum = testsupport::bruteForceKnapsack(instance);
        EXPECT_EQ(result.maxValue, optimum);
        testsupport::KnapsackChoice chosen = testsupport::choiceTotals(instance, result.bestItems);
        EXPECT_EQ(chosen.value, optimum);
        EXPECT_LE(chosen.weight, instance.capacity);

        // Every node appended fits, and every path that fits was appended:
        // one node for each prefix of decisions whose items fit.
        int fittingPrefixes = 0;
        for (int level = 0; level <= 3; level++) {
            for (int subset = 0; subset < (1 << level); subset++) {
                bool taken[3] = {(subset & 1) != 0, (subset & 2) != 0, (subset & 4) != 0};
                if (testsupport::choiceTotals(instance, taken).weight <= instance.capacity) {
                    fittingPrefixes++;
                }
            }
        }
        EXPECT_EQ(result.queue.rear + 1, fittingPrefixes);
        for (int i = 0; i <= result.queue.rear; i++) {
            const Node& node = result.queue.liveList[i];
            testsupport::KnapsackChoice totals = testsupport::choiceTotals(instance, node.items);
            EXPECT_EQ(node.weight, totals.weight);
            EXPECT_EQ(node.value, totals.value);
            EXPECT_LE(node.weight, instance.capacity);
        }
    }
}

TEST(BreadthFirstSearch, OfEqualValuesTheFirstTakingPathWins) {
    struct Case {
        const char* what;
        testsupport::KnapsackInstance instance;
        const char* flags;
    };
    const std::vector<Case> cases = {
        {"three equal items, room for one", {{5, 5, 5}, {1, 1, 1}, 5}, "100"},
        {"item 1 alone against items 2 and 3", {{10, 4, 6}, {5, 2, 3}, 10}, "100"},
        {"items 1 and 2 against item 3 alone", {{4, 6, 10}, {2, 3, 5}, 10}, "110"},
        {"nothing fits", {{4, 6, 10}, {2, 3, 5}, 3}, "000"},
        {"zero capacity", {{1, 1, 1}, {1, 1, 1}, 0}, "000"},
        {"a worthless item on the first best path", {{1, 1, 1}, {0, 5, 0}, 2}, "110"},
        {"a weightless item fits at zero capacity", {{2, 0, 3}, {5, 4, 1}, 0}, "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SearchResult result = search(c.instance);
        EXPECT_EQ(flags(result.bestItems), c.flags);
        EXPECT_EQ(result.maxValue, testsupport::bruteForceKnapsack(c.instance));
    }
}

// The report of a search on other instances: nothing chosen leaves the
// second line with its label alone; the first, the last and every item.
// The flags are kept as main keeps them, a standalone array of three bools:
// the sanitizer guards both its ends, where inside a struct the padding
// after the array would hide a flag written or read past the last item.
TEST(BreadthFirstReport, ValueAndChosenItems) {
    struct Case {
        const char* what;
        testsupport::KnapsackInstance instance;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"nothing fits", {{4, 6, 10}, {2, 3, 5}, 3}, "最大价值是 0\n选择的物品："},
        {"the first item alone", {{5, 5, 5}, {9, 1, 1}, 5}, "最大价值是 9\n选择的物品：1 "},
        {"the last item alone", {{5, 5, 5}, {1, 1, 9}, 5}, "最大价值是 9\n选择的物品：3 "},
        {"every item", {{1, 1, 1}, {1, 2, 3}, 3}, "最大价值是 6\n选择的物品：1 2 3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue queue;
        initQueue(&queue);
        int maxValue = 0;
        bool bestItems[ITEM_COUNT] = {false, false, false};
        bag01bfs(&queue, c.instance.weights.data(), c.instance.values.data(), ITEM_COUNT,
                 c.instance.capacity, &maxValue, bestItems);
        EXPECT_EQ(captureStdout([&] { printReport(maxValue, bestItems); }), c.report);
    }
}

TEST(BreadthFirstQueue, EmptyQueueGivesTheSentinelAndStaysPut) {
    Queue queue;
    initQueue(&queue);
    EXPECT_EQ(isEmpty(&queue), 1);
    Node sentinel = popQueue(&queue);
    EXPECT_EQ(sentinel.level, -1);
    EXPECT_EQ(sentinel.weight, -1);
    EXPECT_EQ(sentinel.value, -1);
    EXPECT_EQ(flags(sentinel.items), "000");
    EXPECT_EQ(queue.front, 0);
    EXPECT_EQ(queue.rear, -1);

    insertQueue(&queue, Node{2, 7, 9, {true, false, true}});
    EXPECT_EQ(isEmpty(&queue), 0);
    Node node = popQueue(&queue);
    EXPECT_EQ(node.level, 2);
    EXPECT_EQ(flags(node.items), "101");
    EXPECT_EQ(isEmpty(&queue), 1);
    EXPECT_EQ(popQueue(&queue).level, -1);
    EXPECT_EQ(queue.front, 1);
}

TEST(BreadthFirstQueue, AppendingA101stNodeStopsWithStatus1) {
    auto child = runInChild([] {
        Queue queue;
        initQueue(&queue);
        for (int i = 0; i < 100; i++) {
            insertQueue(&queue, Node{i, 0, 0, {false, false, false}});
            popQueue(&queue);  // a slot once used stays used
        }
        printf("100 appended\n");
        insertQueue(&queue, Node{100, 0, 0, {false, false, false}});
        printf("101 appended\n");
    });
    EXPECT_TRUE(child.exited);
    EXPECT_EQ(child.status, 1);
    EXPECT_EQ(child.out, "100 appended\n");
    EXPECT_EQ(child.err, "Queue overflow: one run can append at most 100 nodes\n");
}

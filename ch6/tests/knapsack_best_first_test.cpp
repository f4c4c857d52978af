// Tests of the best-first knapsack's heap, bound, item order and search on
// instances other than the built-in one (weightless and worthless items
// among them), the search against the brute-force knapsack reference, and
// the nodes it offers to the heap, counted in an instrumented copy of the
// program (knapsack_best_first_calls.cpp).

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "knapsack_reference.h"

#define main knapsack_best_first_main
#include "knapsack_best_first.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::runInChild;

namespace {

// A node told apart from others of the same bound by its level.
Node tagged(int tag, float bound) {
    return Node{tag, 0, 0, bound};
}

std::vector<int> tagsInSlots(const PriorityQueue& pq) {
    std::vector<int> tags;
    for (int i = 0; i < pq.size; i++) {
        tags.push_back(pq.nodes[i].level);
    }
    return tags;
}

std::vector<int> removeAllTags(PriorityQueue* pq) {
    std::vector<int> tags;
    while (pq->size > 0) {
        tags.push_back(removeMax(pq).level);
    }
    return tags;
}

}  // namespace

TEST(BestFirstHeap, EqualBoundsNeverSwapAndTheLeftChildRises) {
    struct Case {
        const char* what;
        std::vector<float> bounds;  // inserted in this order, tags 0, 1, 2, ...
        std::vector<int> slots;     // tags in slots 0 .. size-1 after the inserts
        std::vector<int> removed;   // tags in order of removal
    };
    const std::vector<Case> cases = {
        {"all equal: the node moved to the top stays above its equal child",
         {5, 5, 5},
         {0, 1, 2},
         {0, 2, 1}},
        {"an insert equal to its parent stays below it", {5, 7, 7}, {1, 0, 2}, {1, 2, 0}},
        {"of two equal children the left one rises", {9, 5, 5, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"a larger bound rises to the top",
         {1, 2, 3, 4, 5, 6},
         {5, 3, 4, 0, 2, 1},
         {5, 4, 3, 2, 1, 0}},
        {"ties among distinct bounds", {4, 8, 4, 8, 6, 8}, {1, 3, 5, 0, 4, 2}, {1, 3, 5, 4, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriorityQueue pq;
        initQueue(&pq);
        for (size_t i = 0; i < c.bounds.size(); i++) {
            insert(&pq, tagged(static_cast<int>(i), c.bounds[i]));
        }
        EXPECT_EQ(tagsInSlots(pq), c.slots);
        EXPECT_EQ(removeAllTags(&pq), c.removed);
    }
}

TEST(BestFirstHeap, InterleavedInsertsAndRemovalsAlwaysGiveTheLargestBound) {
    std::mt19937 rng(20240603);
    for (int round = 0; round < 200; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        PriorityQueue pq;
        initQueue(&pq);
        std::multiset<float> held;
        for (int step = 0; step < 30; step++) {
            bool canInsert = pq.size < MAX_SIZE;
            if (canInsert && (pq.size == 0 || testsupport::randomInt(rng, 0, 2) > 0)) {
                float bound = static_cast<float>(testsupport::randomInt(rng, 0, 4)) / 2;
                insert(&pq, tagged(step, bound));
                held.insert(bound);
            } else {
                ASSERT_FALSE(held.empty());
                EXPECT_EQ(removeMax(&pq).bound, *held.rbegin());
                held.erase(std::prev(held.end()));
            }
            ASSERT_EQ(pq.size, static_cast<int>(held.size()));
        }
    }
}

TEST(BestFirstHeap, FullHeapReportsEachRefusedNodeAndKeepsItsNodes) {
    PriorityQueue pq;
    initQueue(&pq);
    for (int tag = 0; tag < 6; tag++) {
        insert(&pq, tagged(tag, static_cast<float>(tag)));
    }
    std::string out = captureStdout([&] {
        insert(&pq, tagged(6, 100));
        insert(&pq, tagged(7, 200));
    });
    EXPECT_EQ(out, "Priority queue is full.\nPriority queue is full.\n");
    EXPECT_EQ(pq.size, 6);
    EXPECT_EQ(removeAllTags(&pq), (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST(BestFirstHeap, RemovingFromAnEmptyHeapEndsWithStatus1) {
    auto child = runInChild([] {
        PriorityQueue pq;
        initQueue(&pq);
        insert(&pq, tagged(0, 1));
        removeMax(&pq);
        removeMax(&pq);
    });
    EXPECT_TRUE(child.exited);
    EXPECT_EQ(child.status, 1);
    EXPECT_EQ(child.out, "Priority queue is empty.\n");
    EXPECT_EQ(child.err, "");
}

TEST(BestFirstBound, FractionalValueReachableFromTheNode) {
    // Sorted by ratio: 2.8125, 1.6666666, 1.6666666.
    const Item sorted[] = {{16, 45}, {15, 25}, {15, 25}};
    // Sorted by ratio: 10, 3, 2.
    const Item other[] = {{10, 100}, {20, 60}, {1, 2}};
    // 13 / 11 in single precision, times 11, is not quite 13.
    const Item exact[] = {{11, 13}, {20, 1}, {20, 1}};
    // Sorted by ratio: infinite, infinite, 1.
    const Item weightless[] = {{0, 5}, {0, 2}, {4, 4}};
    struct Case {
        const char* what;
        Node node;
        const Item* items;
        int W;
        float bound;
    };
    const std::vector<Case> cases = {
        {"root: item 0 whole, 14 of item 1", {-1, 0, 0, 0}, sorted, 30, 68.333328f},
        {"item 1 does not fit, 14 of it", {1, 45, 16, 0}, sorted, 30, 68.333328f},
        {"item 2 fits whole", {1, 0, 0, 0}, sorted, 30, 25},
        {"exactly full: its own value", {2, 50, 30, 0}, sorted, 30, 50},
        {"exactly full before the last item: its own value", {1, 45, 30, 0}, sorted, 30, 45},
        {"zero capacity: the weightless items still count", {-1, 0, 0, 0}, weightless, 0, 7},
        {"full: the weightless items after it still count", {0, 5, 0, 0}, weightless, 0, 7},
        {"over the capacity", {0, 45, 16, 0}, sorted, 10, 0},
        {"last level: its own profit", {2, 45, 16, 0}, sorted, 30, 45},
        {"last level, nothing taken", {2, 0, 0, 0}, sorted, 30, 0},
        {"the first item that does not fit ends the fill", {-1, 0, 0, 0}, other, 15, 115},
        {"zero capacity", {-1, 0, 0, 0}, other, 0, 0},
        {"an item that fills the room exactly counts whole", {-1, 0, 0, 0}, exact, 11, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calculateBound(c.node, 3, c.W, c.items), c.bound);
    }
}

TEST(BestFirstOrder, HigherRatioFirstAndEqualRatiosCompareEqual) {
    const Item high = {16, 45};
    const Item low = {15, 25};
    const Item lowAgain = {3, 5};
    EXPECT_EQ(compareItems(&high, &low), -1);
    EXPECT_EQ(compareItems(&low, &high), 1);
    EXPECT_EQ(compareItems(&low, &lowAgain), 0);
    EXPECT_EQ(compareItems(&lowAgain, &low), 0);
    EXPECT_EQ(compareItems(&low, &low), 0);

    // A weightless item has an infinite ratio and comes before every other;
    // two of them compare equal. A worthless item has ratio 0.
    const Item weightless = {0, 3};
    const Item weightlessToo = {0, 7};
    const Item worthless = {4, 0};
    EXPECT_EQ(compareItems(&weightless, &high), -1);
    EXPECT_EQ(compareItems(&high, &weightless), 1);
    EXPECT_EQ(compareItems(&weightless, &weightlessToo), 0);
    EXPECT_EQ(compareItems(&weightlessToo, &weightless), 0);
    EXPECT_EQ(compareItems(&worthless, &low), 1);
    EXPECT_EQ(compareItems(&low, &worthless), -1);

    // An item of neither weight nor value counts as worthless, 0/0 as 0.
    const Item nothing = {0, 0};
    EXPECT_EQ(compareItems(&nothing, &worthless), 0);
    EXPECT_EQ(compareItems(&nothing, &low), 1);
    EXPECT_EQ(compareItems(&weightless, &nothing), -1);
}

// The sort needs a consistent order: of any two items one comes first or
// they compare equal, the same either way round, and coming first or equal
// carries over from one pair to the next.
TEST(BestFirstOrder, IsATotalOrderWithWeightlessAndWorthlessItems) {
    const std::vector<Item> items = {{0, 0},   {0, 3},   {0, 7}, {4, 0}, {1, 0},
                                     {16, 45}, {15, 25}, {3, 5}, {2, 1}, {6, 1}};
    for (const Item& a : items) {
        for (const Item& b : items) {
            SCOPED_TRACE("(" + std::to_string(a.weight) + ", " + std::to_string(a.value) +
                         ") and (" + std::to_string(b.weight) + ", " + std::to_string(b.value) +
                         ")");
            EXPECT_EQ(compareItems(&a, &b), -compareItems(&b, &a));
            for (const Item& c : items) {
                if (compareItems(&a, &b) <= 0 && compareItems(&b, &c) <= 0) {
                    EXPECT_LE(compareItems(&a, &c), 0)
                        << "then (" << c.weight << ", " << c.value << ")";
                }
            }
        }
    }
}

TEST(BestFirstSearch, WeightlessAndWorthlessItemsGiveTheOptimum) {
    const std::vector<testsupport::KnapsackInstance> instances = {
        {{4, 3, 0, 2}, {0, 5, 2, 3}, 5},
        {{0, 0, 6, 5}, {1, 4, 9, 8}, 5},
        {{2, 2, 2}, {0, 0, 3}, 4},
        // At capacity 0 only the weightless item fits: 5.
        {{0}, {5}, 0},
        {{3, 0, 2}, {4, 5, 1}, 0},
        // An item of neither weight nor value among them: 6, every item.
        {{2, 6, 0, 0}, {1, 1, 0, 4}, 8},
        {{0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const testsupport::KnapsackInstance& instance : instances) {
        std::vector<Item> items;
        for (size_t i = 0; i < instance.weights.size(); i++) {
            items.push_back({instance.weights[i], instance.values[i]});
        }
        SCOPED_TRACE("capacity " + std::to_string(instance.capacity));
        int best = -1;
        std::string out = captureStdout([&] {
            best = knapsackBranchAndBound(items.data(), static_cast<int>(items.size()),
                                          instance.capacity);
        });
        EXPECT_EQ(out, "");
        EXPECT_EQ(best, testsupport::bruteForceKnapsack(instance));
    }
}

TEST(BestFirstSearch, MatchesTheBruteForceOptimumUnlessTheHeapFilled) {
    std::mt19937 rng(51);
    int compared = 0;
    const int rounds = 3000;
    for (int round = 0; round < rounds; round++) {
        int n = testsupport::randomInt(rng, 0, 8);
        testsupport::KnapsackInstance instance = testsupport::randomKnapsack(rng, n, 20, 30);
        // From the second third on, items of weight 0 (of any value, 0
        // included) among them; from the last third on, some of value 0.
        for (int i = 0; i < n && round >= rounds / 3; i++) {
            if (testsupport::randomInt(rng, 0, 2) == 0) {
                instance.weights[static_cast<size_t>(i)] = 0;
            }
            if (round >= 2 * rounds / 3 && testsupport::randomInt(rng, 0, 2) == 0) {
                instance.values[static_cast<size_t>(i)] = 0;
            }
        }
        std::vector<Item> items(static_cast<size_t>(n) + 1);  // never empty: a valid pointer
        for (int i = 0; i < n; i++) {
            items[static_cast<size_t>(i)] = {instance.weights[static_cast<size_t>(i)],
                                             instance.values[static_cast<size_t>(i)]};
        }
        int best = -1;
        std::string out = captureStdout(
            [&] { best = knapsackBranchAndBound(items.data(), n, instance.capacity); });
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) +
                     " items, capacity " + std::to_string(instance.capacity));
        int optimum = testsupport::bruteForceKnapsack(instance);
        if (out.empty()) {
            EXPECT_EQ(best, optimum);
            compared++;
        } else {
            // Dropped nodes may cost the optimum, but the result is still
            // the value of items that fit.
            EXPECT_LE(best, optimum);
            EXPECT_GE(best, 0);
        }
        EXPECT_TRUE(std::is_sorted(items.begin(), items.begin() + n,
                                   [](Item a, Item b) { return compareItems(&a, &b) < 0; }));
    }
    EXPECT_GE(compared, rounds / 2);
}

TEST(BestFirstSearch, ChildrenWhoseBoundOnlyEqualsTheBestStayOut) {
    // The heap reaches all 6 slots here without refusing a node; children
    // whose bound merely equals the best would overfill it.
    Item items[] = {{1, 1}, {1, 6}, {3, 4}, {1, 4}, {6, 4}, {4, 3}};
    int best = -1;
    std::string out = captureStdout([&] { best = knapsackBranchAndBound(items, 6, 14); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(best, 19);
}

// In knapsack_best_first_calls.cpp: the search on the items, its result in
// best, and how many times it called insert, each call a node offered to the
// heap, refused or not.
long bestFirstInserts(const int weights[], const int values[], int n, int W, int* best);

TEST(BestFirstSearch, TakeChildWhoseBoundOnlyEqualsTheBestIsNotInserted) {
    struct Case {
        const char* what;
        std::vector<int> weights;
        std::vector<int> values;
        int W;
        int best;
        long inserts;
    };
    const std::vector<Case> cases = {
        // The root, both children of the root, the leave child of item 1 and
        // the take child of item 1 below the root's leave child.
        {"the built-in instance", {16, 15, 15}, {45, 25, 25}, 30, 50, 5},
        // The take child of the only item has bound 5, the best it has just
        // set: only the root is inserted.
        {"one item", {1}, {5}, 10, 5, 1},
        // The root and the take child of item 0; the take child of item 1
        // sets the best to 8 and has bound 8 itself.
        {"the last take child", {2, 2}, {6, 2}, 10, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int best = -1;
        const long inserts = bestFirstInserts(c.weights.data(), c.values.data(),
                                              static_cast<int>(c.weights.size()), c.W, &best);
        EXPECT_EQ(best, c.best);
        EXPECT_EQ(inserts, c.inserts);
    }
}

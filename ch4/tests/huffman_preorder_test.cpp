// Tests of the merge tree that joins the two heaviest subtrees, on weight
// lists other than the built-in one: the two listings, the shape of the
// tree, the preorder listing of generated weights, and the null cases.

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

#define main huffman_preorder_main
#include "huffman_preorder.cpp"
#undef main

using testsupport::captureStdout;

namespace {

struct TreeRun {
    std::string line;     // what createHuffman printed
    std::string listing;  // what output printed
};

TreeRun build(const std::vector<int>& weights) {
    TreeRun run;
    Node* root = nullptr;
    run.line = captureStdout(
        [&] { root = createHuffman(weights.data(), static_cast<int>(weights.size())); });
    run.listing = captureStdout([&] { output(root); });
    freeTree(root);
    return run;
}

// The preorder listing of positive weights, worked out from the sorted
// weights w1 <= ... <= wn: the merges add wn-1, then wn-2, ..., then w1 to
// the heaviest, so the chain lists the total, the total less w1, less w1 and
// w2, ..., down to wn + wn-1, then the leaves wn, wn-1, ..., w1.
std::string chainListing(std::vector<int> weights) {
    std::sort(weights.begin(), weights.end());
    std::string listing;
    if (weights.size() == 1) {
        return std::to_string(weights[0]) + "\n";
    }
    int total = 0;
    for (int weight : weights) {
        total += weight;
    }
    for (size_t i = 0; i + 1 < weights.size(); i++) {
        listing += std::to_string(total) + "\n";
        total -= weights[i];
    }
    for (size_t i = weights.size(); i-- > 0;) {
        listing += std::to_string(weights[i]) + "\n";
    }
    return listing;
}

}  // namespace

TEST(HuffmanPreorder, ListsWeightsThenSortedWeightsThenThePreorder) {
    struct Case {
        std::vector<int> weights;
        std::string line;
        std::string listing;
    };
    const std::vector<Case> cases = {
        {{7}, "7,7-", "7\n"},  // no merge at all
        {{1, 2, 3}, "1,2,3,1-2-3-", "6\n5\n3\n2\n1\n"},
        {{3, 1, 2}, "3,1,2,1-2-3-", "6\n5\n3\n2\n1\n"},
        {{4, 4}, "4,4,4-4-", "8\n4\n4\n"},
        {{0, 5, 0}, "0,5,0,0-0-5-", "5\n5\n5\n0\n0\n"},  // weights of 0 join too
        {{}, "", ""},                                    // no weight, no tree
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weights " + c.line);
        TreeRun run = build(c.weights);
        EXPECT_EQ(run.line, c.line);
        EXPECT_EQ(run.listing, c.listing);
    }
}

TEST(HuffmanPreorder, HeavierOfEachPairBecomesTheFirstChild) {
    const int weights[] = {1, 2, 3};
    Node* root = nullptr;
    captureStdout([&] { root = createHuffman(weights, 3); });
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->lChild, nullptr);
    ASSERT_NE(root->rChild, nullptr);
    EXPECT_EQ(root->weight, 6);
    EXPECT_EQ(root->lChild->weight, 5);  // 3 + 2, made at the first step
    EXPECT_EQ(root->rChild->weight, 1);
    EXPECT_EQ(root->rChild->lChild, nullptr);
    EXPECT_EQ(root->rChild->rChild, nullptr);
    const Node* first = root->lChild;
    ASSERT_NE(first->lChild, nullptr);
    ASSERT_NE(first->rChild, nullptr);
    EXPECT_EQ(first->lChild->weight, 3);
    EXPECT_EQ(first->rChild->weight, 2);
    freeTree(root);
}

TEST(HuffmanPreorder, GeneratedPositiveWeightsGiveTheChainListing) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; round++) {
        int size = testsupport::randomInt(rng, 1, 12);
        std::vector<int> weights = testsupport::randomInts(rng, size, 1, 20);  // ties too
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(build(weights).listing, chainListing(weights));
    }
}

TEST(HuffmanPreorder, NullTreeListsAndReleasesNothing) {
    EXPECT_EQ(captureStdout([] { output(nullptr); }), "");
    freeTree(nullptr);
}

// Tests of the Huffman weight codes and the bit-string decoder, on trees
// other than the built-in one: input order, unfinished and non-binary bit
// strings, weights of 0, the tree of one leaf, codes that do not fit the
// buffer, and the optimal weighted code length of generated weights.

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "huffman_reference.h"
#include "random_cases.h"

#define main huffman_weight_bits_main
#include "huffman_weight_bits.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::runInChild;

namespace {

Node* treeOf(const std::vector<int>& weights) {
    return createHuffmanTree(weights.data(), static_cast<int>(weights.size()));
}

std::string codeListing(const Node* root) {
    char code[codeSize];
    return captureStdout([&] { encode(root, code, 0); });
}

std::string decoded(const Node* root, const char* bits) {
    return captureStdout([&] { decode(root, bits); });
}

std::string decodedWeights(const std::vector<int>& weights) {
    std::string text;
    for (int weight : weights) {
        text += "解码权重: " + std::to_string(weight) + "\n";
    }
    return text;
}

// The (weight, code) pairs of a code listing, in listing order.
std::vector<std::pair<int, std::string>> parseListing(const std::string& listing) {
    std::vector<std::pair<int, std::string>> entries;
    const std::string weightTag = "权重: ";
    const std::string codeTag = ", 编码: ";
    for (const std::string& line : testsupport::splitLines(listing)) {
        size_t comma = line.find(codeTag);
        EXPECT_EQ(line.compare(0, weightTag.size(), weightTag), 0) << line;
        EXPECT_NE(comma, std::string::npos) << line;
        if (comma == std::string::npos) {
            continue;
        }
        entries.emplace_back(std::stoi(line.substr(weightTag.size())),
                             line.substr(comma + codeTag.size()));
    }
    return entries;
}

// A tree whose deepest leaf hangs depth levels down the '0' branches: the
// code of that leaf is depth zeros, and the walk meets it first.
Node* leftChain(int depth) {
    Node* node = createNode(1);
    for (int level = 0; level < depth; level++) {
        Node* parent = createNode(node->weight + 1);
        parent->left = node;
        parent->right = createNode(1);
        node = parent;
    }
    return node;
}

const char* const builtInCodes =
    "权重: 25, 编码: 0\n"
    "权重: 18, 编码: 10\n"
    "权重: 9, 编码: 110\n"
    "权重: 2, 编码: 11100\n"
    "权重: 3, 编码: 11101\n"
    "权重: 7, 编码: 1111\n";

}  // namespace

TEST(HuffmanWeightCodes, BuiltInWeightsGetTheSameCodesInAnyOrder) {
    const std::vector<std::vector<int>> orders = {
        {2, 3, 7, 9, 18, 25}, {25, 18, 9, 7, 3, 2}, {9, 25, 2, 18, 7, 3}};
    for (const std::vector<int>& weights : orders) {
        SCOPED_TRACE("first weight " + std::to_string(weights[0]));
        Node* root = treeOf(weights);
        EXPECT_EQ(codeListing(root), builtInCodes);
        freeTree(root);
    }
}

TEST(HuffmanWeightCodes, DecodesWhatTheBitsReachAndNothingForAnUnfinishedCode) {
    struct Case {
        const char* bits;
        std::vector<int> weights;
    };
    const std::vector<Case> cases = {
        {"0010101111", {25, 25, 18, 18, 7}},
        {"", {}},
        {"111", {}},         // ends inside the code of 2, 3 or 7
        {"0011", {25, 25}},  // the last two bits start a code and stop
        {"x0", {18}},        // a character other than '0' goes right
        {"abcd", {7}},       // 1111
        {"11x00", {2}},      // 11100
        {"1 10 1", {3}},     // 11101: the spaces count as '1' too
        {"0\n", {25}},       // and so does a newline, leaving 1 unfinished
    };
    Node* root = treeOf({2, 3, 7, 9, 18, 25});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("bits \"") + c.bits + "\"");
        EXPECT_EQ(decoded(root, c.bits), decodedWeights(c.weights));
    }
    freeTree(root);
}

// Two weights of 0 are the lightest and join first, under the '0' branch.
TEST(HuffmanWeightCodes, WeightsOf0GetCodesLikeAnyOther) {
    Node* root = treeOf({0, 5, 0});
    EXPECT_EQ(codeListing(root), "权重: 0, 编码: 00\n权重: 0, 编码: 01\n权重: 5, 编码: 1\n");
    EXPECT_EQ(decoded(root, "00011"), decodedWeights({0, 0, 5}));
    freeTree(root);
}

TEST(HuffmanWeightCodes, TreeOfOneLeafHasAnEmptyCodeAndDecodesEveryCharacterToIt) {
    Node* root = treeOf({5});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(codeListing(root), "权重: 5, 编码: \n");
    EXPECT_EQ(decoded(root, "01x0"), decodedWeights({5, 5, 5, 5}));
    EXPECT_EQ(decoded(root, ""), "");
    freeTree(root);
}

TEST(HuffmanWeightCodes, GeneratedWeightsGetAnOptimalPrefixCode) {
    std::mt19937 rng(3);
    for (int round = 0; round < 300; round++) {
        int size = testsupport::randomInt(rng, 1, 40);
        std::vector<int> weights = testsupport::randomInts(rng, size, 1, 60);  // ties too
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(size) + " weights");
        Node* root = treeOf(weights);
        auto entries = parseListing(codeListing(root));

        std::vector<int> listed;
        long length = 0;
        std::string allBits;
        for (const auto& [weight, code] : entries) {
            listed.push_back(weight);
            length += static_cast<long>(weight) * static_cast<long>(code.size());
            allBits += code;
        }
        std::vector<int> given = weights;
        std::sort(given.begin(), given.end());
        std::vector<int> sortedListed = listed;
        std::sort(sortedListed.begin(), sortedListed.end());
        EXPECT_EQ(sortedListed, given) << "one line per leaf weight";
        EXPECT_EQ(length, testsupport::optimalCodeLength({weights.begin(), weights.end()}));
        for (size_t i = 1; i < entries.size(); i++) {
            const std::string& before = entries[i - 1].second;
            const std::string& after = entries[i].second;
            EXPECT_LT(before, after) << "codes in ascending order";
            EXPECT_NE(after.compare(0, before.size(), before), 0) << "prefix-free";
        }
        // The codes of all leaves, one after another, decode to the leaves in
        // listing order (a tree of one leaf has no bits to decode).
        if (size > 1) {
            EXPECT_EQ(decoded(root, allBits.c_str()), decodedWeights(listed));
        }
        freeTree(root);
    }
}

TEST(HuffmanWeightCodes, CodeOfUpTo99CharactersFitsAndLongerStops) {
    Node* fits = leftChain(codeSize - 1);
    auto lines = testsupport::splitLines(codeListing(fits));
    ASSERT_EQ(lines.size(), static_cast<size_t>(codeSize));
    EXPECT_EQ(lines[0], "权重: 1, 编码: " + std::string(codeSize - 1, '0'));
    freeTree(fits);

    auto child = runInChild([] {
        Node* tooDeep = leftChain(codeSize);
        char code[codeSize];
        encode(tooDeep, code, 0);
    });
    EXPECT_TRUE(child.exited);
    EXPECT_EQ(child.status, 1);
    EXPECT_EQ(child.err, "Huffman code longer than 99 characters: the tree is too deep\n");
    EXPECT_EQ(child.out, "");
}

TEST(HuffmanWeightCodes, NoWeightsNoTreeAndNullDoesNothing) {
    EXPECT_EQ(treeOf({}), nullptr);
    EXPECT_EQ(codeListing(nullptr), "");
    EXPECT_EQ(decoded(nullptr, "0101"), "");
    freeTree(nullptr);
}

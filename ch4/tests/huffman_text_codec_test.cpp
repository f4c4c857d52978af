// Tests of the Huffman text codec's functions on texts other than the
// built-in one: round trips, optimal code length, lookups, edge cases and
// both failure paths.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "counted_alloc.h"
#include "huffman_reference.h"

// The program's allocations are counted, and a test can make one fail.
#define malloc testsupport::countedMalloc
#define free testsupport::countedFree
#define main huffman_text_codec_main
#include "huffman_text_codec.cpp"
#undef main
#undef free
#undef malloc
#include "huffman_text_codec_tree.h"

using testsupport::captureStdout;
using testsupport::runInChild;

namespace {

// The fewest bits any prefix code needs for the text; one bit per byte when
// the text has one distinct byte, which still needs a code of one bit.
long optimalBits(const std::string& text) {
    std::vector<long> freq(256, 0);
    for (char byte : text) {
        freq[static_cast<unsigned char>(byte)]++;
    }
    std::vector<long> weights;
    for (long count : freq) {
        if (count > 0) {
            weights.push_back(count);
        }
    }
    return weights.size() == 1 ? weights[0] : testsupport::optimalCodeLength(weights);
}

struct CodecRun {
    std::string encodeOutput;
    std::string decodeOutput;
    std::string encoded;  // the buffer encode filled
    std::vector<std::string> codes;
};

// Encodes and decodes text as main does, with everything captured.
CodecRun runCodec(const std::string& text) {
    CodecRun run;
    Node* root = treeFor(text);
    char* codes[256] = {};
    std::vector<char> buffer(text.size() * 256 + 1, '\0');
    run.encodeOutput = captureStdout([&] { encode(root, text.c_str(), buffer.data(), codes); });
    run.encoded = buffer.data();
    run.decodeOutput = captureStdout([&] { decode(root, buffer.data()); });
    for (const char* code : codes) {
        run.codes.push_back(code == nullptr ? "" : code);
    }
    freeHuffmanTree(root);
    freeHuffmanCodes(codes);
    return run;
}

std::string everyNonZeroByte() {
    std::string text;
    for (int byte = 1; byte < 256; byte++) {
        text += static_cast<char>(byte);
    }
    return text;
}

std::string skewed() {
    std::string text;
    text += std::string(1000, 'e') + std::string(300, 't') + std::string(90, 'a');
    text += std::string(27, 'o') + std::string(8, 'q') + std::string(2, 'z') + "x";
    return text;
}

}  // namespace

TEST(HuffmanRoundTrip, DecodesEveryTextBackWithOptimalLength) {
    const std::vector<std::string> texts = {
        std::string(7, 'a'),  // one byte repeated
        "abbabbbab",          // two bytes
        everyNonZeroByte(),   // 255 symbols of equal weight
        skewed(),             // weights far apart, a deep tree
        "hello huffman coding",
    };
    for (const std::string& text : texts) {
        testsupport::resetAllocations();
        SCOPED_TRACE("text of " + std::to_string(text.size()) + " bytes starting with " +
                     std::to_string(static_cast<unsigned char>(text[0])));
        CodecRun run = runCodec(text);
        EXPECT_EQ(run.decodeOutput, "\nDecoded Text: " + text + "\n");
        EXPECT_EQ(testsupport::allocations.frees, testsupport::allocations.mallocs)
            << "every node and code string is released";
        EXPECT_EQ(static_cast<long>(run.encoded.size()), optimalBits(text));

        std::string concatenated;
        for (char byte : text) {
            concatenated += run.codes[static_cast<unsigned char>(byte)];
        }
        EXPECT_EQ(run.encoded, concatenated);

        // The code lines: one per distinct byte, ascending, prefix-free.
        std::string expectedLines = "Huffman Codes:\n";
        std::vector<std::string> sorted;
        for (const std::string& code : run.codes) {
            if (!code.empty()) {
                sorted.push_back(code);
            }
        }
        std::sort(sorted.begin(), sorted.end());
        for (const std::string& code : sorted) {
            for (int byte = 0; byte < 256; byte++) {
                if (run.codes[static_cast<size_t>(byte)] == code) {
                    expectedLines += std::string(1, static_cast<char>(byte)) + ": " + code + "\n";
                }
            }
        }
        for (size_t i = 1; i < sorted.size(); i++) {
            EXPECT_NE(sorted[i].compare(0, sorted[i - 1].size(), sorted[i - 1]), 0)
                << sorted[i - 1] << " is a prefix of " << sorted[i];
        }
        EXPECT_EQ(run.encodeOutput, expectedLines + "\nEncoded Text: " + run.encoded + "\n");
    }
}

TEST(HuffmanEdgeCases, OneDistinctByteGetsTheCodeZero) {
    CodecRun run = runCodec("xxxx");
    EXPECT_EQ(run.encodeOutput, "Huffman Codes:\nx: 0\n\nEncoded Text: 0000\n");
    EXPECT_EQ(run.decodeOutput, "\nDecoded Text: xxxx\n");

    // On a tree that is one leaf, only '0' stands for the byte.
    Node* leaf = newNode('x', 4);
    EXPECT_EQ(captureStdout([&] { decode(leaf, "01x0"); }), "\nDecoded Text: xx\n");
    freeHuffmanTree(leaf);
}

TEST(HuffmanEdgeCases, EmptyTextHasNoTreeAndEmptyOutput) {
    EXPECT_EQ(treeFor(""), nullptr);
    CodecRun run = runCodec("");
    EXPECT_EQ(run.encodeOutput, "Huffman Codes:\n\nEncoded Text: \n");
    EXPECT_EQ(run.encoded, "");
    EXPECT_EQ(run.decodeOutput, "\nDecoded Text: \n");
    for (const std::string& code : run.codes) {
        EXPECT_EQ(code, "");
    }
}

// 256 leaves hung one below the other: the two deepest have codes of 255
// bits, the longest a tree of 256 leaves can have, which the walk of the
// codes and a buffer of 256 bytes per text byte must hold.
TEST(HuffmanEdgeCases, CodesOf255BitsInATreeOf256Leaves) {
    std::string bytes = "ab";
    for (int byte = 0; byte < 256; byte++) {
        if (byte != 'a' && byte != 'b') {
            bytes += static_cast<char>(byte);
        }
    }
    // Each new parent has the next byte on its '0' branch and the chain so
    // far on its '1' branch.
    Node* root = newNode('a', 1);
    for (size_t k = 1; k < bytes.size(); k++) {
        Node* parent = newNode(0, root->weight + 1);
        parent->left = newNode(static_cast<unsigned char>(bytes[k]), 1);
        parent->right = root;
        root = parent;
    }
    char* codes[256] = {};
    std::vector<char> buffer(2 * 256 + 1, '\0');
    const std::string out = captureStdout([&] { encode(root, "ba", buffer.data(), codes); });
    const std::string a(255, '1');
    const std::string b = std::string(254, '1') + "0";
    EXPECT_EQ(codes[static_cast<unsigned char>('a')], a);
    EXPECT_EQ(codes[static_cast<unsigned char>('b')], b);
    EXPECT_EQ(std::string(buffer.data()), b + a);
    const std::string tail = "\nEncoded Text: " + b + a + "\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(captureStdout([&] { decode(root, buffer.data()); }), "\nDecoded Text: ba\n");
    freeHuffmanCodes(codes);
    freeHuffmanTree(root);
}

TEST(HuffmanDecode, SkipsOtherCharactersAndAnUnfinishedCode) {
    // a = 0, b = 10, c = 11
    Node* inner = newNode(0, 2);
    inner->left = newNode('b', 1);
    inner->right = newNode('c', 1);
    Node* root = newNode(0, 4);
    root->left = newNode('a', 2);
    root->right = inner;
    EXPECT_EQ(captureStdout([&] { decode(root, "0 1-0 11z0 1"); }), "\nDecoded Text: abca\n");
    EXPECT_EQ(captureStdout([&] { decode(root, ""); }), "\nDecoded Text: \n");
    freeHuffmanTree(root);
}

TEST(HuffmanLookup, StoresEachCodeOnceAndReturnsItAgain) {
    Node* root = treeFor("abracadabra");
    char* codes[256] = {};
    int arr[256];
    char* first = getHuffmanCode(root, 'r', arr, 0, codes);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(codes[static_cast<unsigned char>('r')], first);
    // A stored code is returned without walking the tree, even a null one.
    EXPECT_EQ(getHuffmanCode(nullptr, 'r', arr, 0, codes), first);
    EXPECT_EQ(getHuffmanCode(root, 'z', arr, 0, codes), nullptr);
    freeHuffmanTree(root);
    freeHuffmanCodes(codes);
}

// With an empty table the code is computed by walking the tree: following
// its bits from the root must end at the leaf of that byte. Each byte is
// looked up in a table of its own, then all of them in one table.
TEST(HuffmanLookup, ComputesTheCodeThatTheLeafsPathSpells) {
    const std::string text = "abracadabra";
    Node* root = treeFor(text);
    auto leafReachedBy = [&](const char* bits) -> const Node* {
        const Node* node = root;
        for (const char* bit = bits; *bit != '\0' && node != nullptr; bit++) {
            EXPECT_TRUE(*bit == '0' || *bit == '1') << bits;
            node = *bit == '0' ? node->left : node->right;
        }
        return node != nullptr && isLeaf(node) ? node : nullptr;
    };
    char* shared[256] = {};
    int arr[256];
    for (const char byte : std::string("abrcd")) {
        SCOPED_TRACE(std::string("byte ") + byte);
        const unsigned char ch = static_cast<unsigned char>(byte);
        char* codes[256] = {};
        const char* code = getHuffmanCode(root, ch, arr, 0, codes);
        ASSERT_NE(code, nullptr);
        const Node* leaf = leafReachedBy(code);
        ASSERT_NE(leaf, nullptr) << "code " << code << " ends inside the tree";
        EXPECT_EQ(leaf->data, ch) << "code " << code;
        EXPECT_EQ(codes[ch], code);
        EXPECT_EQ(std::count(std::begin(codes), std::end(codes), nullptr), 255)
            << "only the byte looked up gets a code";

        const char* again = getHuffmanCode(root, ch, arr, 0, shared);
        ASSERT_NE(again, nullptr);
        EXPECT_STREQ(again, code);
        freeHuffmanCodes(codes);
    }
    freeHuffmanCodes(shared);
    freeHuffmanTree(root);

    // A tree of one leaf: the byte's code is the one bit "0".
    Node* leaf = treeFor("xxxx");
    char* codes[256] = {};
    const char* code = getHuffmanCode(leaf, 'x', arr, 0, codes);
    ASSERT_NE(code, nullptr);
    EXPECT_STREQ(code, "0");
    freeHuffmanCodes(codes);
    freeHuffmanTree(leaf);
}

TEST(HuffmanRelease, IsHarmlessOnNullAndWhenRepeated) {
    freeHuffmanTree(nullptr);
    Node* root = treeFor("mississippi");
    char* codes[256] = {};
    int arr[256];
    captureStdout([&] { printHuffmanCodes(root, arr, 0, codes); });
    freeHuffmanCodes(codes);
    for (const char* code : codes) {
        EXPECT_EQ(code, nullptr);
    }
    freeHuffmanCodes(codes);
    freeHuffmanTree(root);
}

TEST(HuffmanFailure, ByteMissingFromTheTreeEndsWithStatus1) {
    auto child = runInChild([] {
        Node* root = treeFor("banana");
        char* codes[256] = {};
        std::vector<char> buffer(7U * 256, '\0');
        encode(root, "bandana", buffer.data(), codes);
    });
    EXPECT_TRUE(child.exited);
    EXPECT_EQ(child.status, 1);
    EXPECT_EQ(child.err, "Character 'd' not found in Huffman tree\n");
}

TEST(HuffmanFailure, FailedAllocationEndsWithStatus1) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"code string in printHuffmanCodes",
         [] {
             Node* root = treeFor("abc");
             char* codes[256] = {};
             int arr[256];
             testsupport::allocations.failAfter = 0;
             printHuffmanCodes(root, arr, 0, codes);
         }},
        {"code string in getHuffmanCode",
         [] {
             Node* root = treeFor("abc");
             char* codes[256] = {};
             int arr[256];
             testsupport::allocations.failAfter = 0;
             getHuffmanCode(root, 'b', arr, 0, codes);
         }},
        {"tree node",
         [] {
             testsupport::allocations.failAfter = 2;
             treeFor("abc");
         }},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.what);
        auto child = runInChild(failure.run);
        EXPECT_TRUE(child.exited);
        EXPECT_EQ(child.status, 1);
        EXPECT_EQ(child.err, "Memory allocation failed\n");
        EXPECT_EQ(child.out, "");
    }
}

// Huffman coding of one text by each of the course's three tree builders:
// the text codec (codes, encoding, decoding), the weight codes of the byte
// counts, and the merge tree that joins the two heaviest subtrees, each
// through its program's own functions.
//
// Method: the reference is the least weighted code length of the text's
// byte counts (join the two lightest weights again and again); each
// builder's tree is measured by the sum over its leaves of count times
// depth, the codec's also by the length of its encoded text and by a round
// trip through its decoder. The heaviest-first merge is no Huffman code: its
// row says how much longer its code is.
//
// Cost of the reference: O(k log k) for k distinct bytes, after one O(n)
// pass over the text.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "compare_support.h"
#include "testsupport/huffman_reference.h"

namespace codec {
#define main huffman_text_codec_main
#include "ch4/huffman_text_codec.cpp"
#undef main
#include "ch4/tests/huffman_text_codec_tree.h"
}  // namespace codec

namespace weight_bits {
#define main huffman_weight_bits_main
#include "ch4/huffman_weight_bits.cpp"
#undef main
}  // namespace weight_bits

namespace preorder {
#define main huffman_preorder_main
#include "ch4/huffman_preorder.cpp"
#undef main
}  // namespace preorder

namespace {

const compare::Problem problem = {
    "huffman",
    "Any text, read as bytes: the methods build a code for its byte counts.\n"
    "At least two different bytes; no NUL byte (the codec reads the text as a C\n"
    "string). The codec keeps 256 bytes of buffer per byte of text, so it runs on\n"
    "texts of at most 256 KiB; the other methods take up to 16 MiB.",
    "abracadabra\n",
    true,
};

constexpr size_t CODEC_MAX_BYTES = 256u << 10;

struct Instance {
    std::string text;
    std::vector<long> counts;  // the counts of the bytes present, in byte order
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    long freq[256] = {0};
    for (char byte : reader.text) {
        if (byte == '\n') {
            reader.line++;
        } else if (byte == '\0') {
            return compare::fail(reader, "a NUL byte: the codec reads the text as a C string");
        }
        freq[static_cast<unsigned char>(byte)]++;
    }
    for (long count : freq) {
        if (count > 0) {
            instance.counts.push_back(count);
        }
    }
    if (instance.counts.size() < 2) {
        reader.error = "the text needs at least two different bytes to need a code";
        return false;
    }
    instance.text = reader.text;
    return true;
}

std::string bitsPerByte(long long bits, size_t bytes) {
    char text[64];
    snprintf(text, sizeof text, "%lld bits, %.2f per byte", bits,
             static_cast<double>(bits) / static_cast<double>(bytes));
    return text;
}

// The sum over the leaves of weight times depth; the children are named
// differently in each program.
template <typename Node>
long long weightedLength(const Node* node, Node* Node::*first, Node* Node::*second, int depth) {
    if (node == nullptr) {
        return 0;
    }
    if (node->*first == nullptr && node->*second == nullptr) {
        return static_cast<long long>(node->weight) * depth;
    }
    return weightedLength(node->*first, first, second, depth + 1) +
           weightedLength(node->*second, first, second, depth + 1);
}

compare::Outcome judge(long long bits, long long reference, size_t bytes, bool exact) {
    compare::Outcome outcome;
    outcome.answer = bitsPerByte(bits, bytes);
    if (bits == reference) {
        outcome.verdict = exact ? "agrees" : "reaches the optimum";
    } else if (exact) {
        outcome.verdict = "differs: the optimum is " + std::to_string(reference) + " bits";
        outcome.agrees = false;
    } else {
        outcome.verdict = compare::counted(bits - reference, "bit", "bits") + " more (" +
                          std::to_string(100 * bits / reference) + "% of the optimum)";
    }
    return outcome;
}

compare::Outcome runCodec(const Instance& instance, long long reference) {
    codec::Node* root = codec::treeFor(instance.text);
    char* codes[256] = {nullptr};
    std::vector<char> encoded(instance.text.size() * 256 + 1, '\0');
    codec::encode(root, instance.text.c_str(), encoded.data(), codes);
    // What decode prints, and only that: the tag, then the text it decodes,
    // whatever that text holds (even a tag of its own).
    size_t before = compare::printed().size();
    codec::decode(root, encoded.data());
    std::string decoded = compare::printed().substr(before);
    long long bits = static_cast<long long>(strlen(encoded.data()));
    long long fromTree = weightedLength(root, &codec::Node::left, &codec::Node::right, 0);
    codec::freeHuffmanTree(root);
    codec::freeHuffmanCodes(codes);

    compare::Outcome outcome = judge(bits, reference, instance.text.size(), true);
    bool roundTrip = decoded == "\nDecoded Text: " + instance.text + "\n";
    outcome.answer += roundTrip ? ", decodes to the text" : ", DOES NOT decode to the text";
    if (!roundTrip || bits != fromTree) {
        outcome.verdict = bits != fromTree ? "wrong: the encoded text is not its tree's length"
                                           : "wrong: the round trip fails";
        outcome.agrees = false;
    }
    return outcome;
}

compare::Outcome runWeightBits(const Instance& instance, long long reference) {
    std::vector<int> weights(instance.counts.begin(), instance.counts.end());
    weight_bits::Node* root =
        weight_bits::createHuffmanTree(weights.data(), static_cast<int>(weights.size()));
    char code[weight_bits::codeSize];
    weight_bits::encode(root, code, 0);
    long long bits = weightedLength(root, &weight_bits::Node::left, &weight_bits::Node::right, 0);
    weight_bits::freeTree(root);
    return judge(bits, reference, instance.text.size(), true);
}

compare::Outcome runPreorder(const Instance& instance, long long reference) {
    std::vector<int> weights(instance.counts.begin(), instance.counts.end());
    preorder::Node* root =
        preorder::createHuffman(weights.data(), static_cast<int>(weights.size()));
    preorder::output(root);
    long long bits = weightedLength(root, &preorder::Node::lChild, &preorder::Node::rChild, 0);
    preorder::freeTree(root);
    return judge(bits, reference, instance.text.size(), false);
}

}  // namespace

// The fuzz target of the reader includes this file without its main.
#ifndef COMPARE_READER_ONLY
int main(int argc, char** argv) {
    compare::Options options;
    const Instance instance = compare::loadInstance(problem, argc, argv, options, readInstance);
    const long long reference = testsupport::optimalCodeLength(instance.counts);
    const size_t bytes = instance.text.size();

    std::vector<compare::Method> methods;
    methods.push_back({"huffman_text_codec", "codes, encoding, decoding", true,
                       bytes > CODEC_MAX_BYTES
                           ? "its buffer of 256 bytes per byte fits texts of at most 256 KiB"
                           : "",
                       [&] { return runCodec(instance, reference); }});
    methods.push_back({"huffman_weight_bits", "codes of the byte counts", true, "",
                       [&] { return runWeightBits(instance, reference); }});
    methods.push_back({"huffman_preorder", "merge of the two heaviest", false, "",
                       [&] { return runPreorder(instance, reference); }});

    std::string heading = "huffman: " + std::to_string(bytes) +
                          (bytes == 1 ? " byte, " : " bytes, ") +
                          std::to_string(instance.counts.size()) +
                          " different; reference: the least weighted code length, " +
                          bitsPerByte(reference, bytes) + " (8 without a code)";
    return compare::runAll(heading, methods, options);
}
#endif

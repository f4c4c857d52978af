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
// row says how much longer its code is, and its details each byte's code
// length in its tree and in an optimal code (the reference's joins, each
// byte's length the number of joins above it).
//
// Cost of the reference: O(k log k) for k distinct bytes, after one O(n)
// pass over the text.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "machinery/problem.h"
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
    {{"alphabet", "the bytes of the text", "the texts of these bytes"}},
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

// A leaf of a builder's tree: its weight and its depth, the length of its
// code.
struct Leaf {
    long weight;
    int depth;
};

// The leaves of a tree, left to right (first child first); the children are
// named differently in each program.
template <typename Node>
void leavesOf(const Node* node, Node* Node::*first, Node* Node::*second, int depth,
              std::vector<Leaf>& out) {
    if (node == nullptr) {
        return;
    }
    if (node->*first == nullptr && node->*second == nullptr) {
        out.push_back({static_cast<long>(node->weight), depth});
        return;
    }
    leavesOf(node->*first, first, second, depth + 1, out);
    leavesOf(node->*second, first, second, depth + 1, out);
}

// The sum over the leaves of weight times depth.
long long weightedLength(const std::vector<Leaf>& leaves) {
    long long sum = 0;
    for (const Leaf& leaf : leaves) {
        sum += static_cast<long long>(leaf.weight) * leaf.depth;
    }
    return sum;
}

template <typename Node>
long long weightedLength(const Node* root, Node* Node::*first, Node* Node::*second) {
    std::vector<Leaf> leaves;
    leavesOf(root, first, second, 0, leaves);
    return weightedLength(leaves);
}

// A byte as a line shows it: 'a', '\n', '\x01'.
std::string shownByte(long long byte) {
    std::string inside;
    if (byte == '\n') {
        inside = "\\n";
    } else if (byte == '\t') {
        inside = "\\t";
    } else if (byte == '\'' || byte == '\\') {
        inside = std::string("\\") + static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7f) {
        inside = std::string(1, static_cast<char>(byte));
    } else {
        char code[8];
        snprintf(code, sizeof code, "\\x%02llx", byte & 0xff);
        inside = code;
    }
    return "'" + inside + "'";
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
                          compare::percentOf(bits, reference) + " of the optimum)";
        outcome.agrees = false;
    }
    return outcome;
}

// "5 merges": the parents a builder made, its entries of the function that
// makes a node less one for each leaf.
std::string merges(long long nodes, const Instance& instance) {
    long long made = compare::counting ? nodes - static_cast<long long>(instance.counts.size()) : 0;
    return compare::counted(made, "merge", "merges");
}

compare::Outcome runCodec(const Instance& instance, long long reference) {
    compare::watch(codec::newNode);
    codec::Node* root = codec::treeFor(instance.text);
    long long nodes = compare::calls();
    char* codes[256] = {nullptr};
    std::vector<char> encoded(instance.text.size() * 256 + 1, '\0');
    codec::encode(root, instance.text.c_str(), encoded.data(), codes);
    // What decode prints, and only that: the tag, then the text it decodes,
    // whatever that text holds (even a tag of its own).
    size_t before = compare::printed().size();
    codec::decode(root, encoded.data());
    std::string decoded = compare::printed().substr(before);
    long long bits = static_cast<long long>(strlen(encoded.data()));
    long long fromTree = weightedLength(root, &codec::Node::left, &codec::Node::right);
    codec::freeHuffmanTree(root);
    codec::freeHuffmanCodes(codes);

    compare::Outcome outcome = judge(bits, reference, instance.text.size(), true);
    outcome.work = merges(nodes, instance);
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
    compare::watch(weight_bits::createNode);
    weight_bits::Node* root =
        weight_bits::createHuffmanTree(weights.data(), static_cast<int>(weights.size()));
    long long nodes = compare::calls();
    char code[weight_bits::codeSize];
    weight_bits::encode(root, code, 0);
    long long bits = weightedLength(root, &weight_bits::Node::left, &weight_bits::Node::right);
    weight_bits::freeTree(root);
    compare::Outcome outcome = judge(bits, reference, instance.text.size(), true);
    outcome.work = merges(nodes, instance);
    return outcome;
}

// The code length of each count (counts in byte order) in an optimal code:
// the reference's joins of the two lightest subtrees, the one made first
// taken first among equal weights; a count's length is the number of joins
// above its leaf.
std::vector<int> optimalLengths(const std::vector<long>& counts) {
    using Subtree = std::pair<long, size_t>;  // weight, node
    std::priority_queue<Subtree, std::vector<Subtree>, std::greater<Subtree>> forest;
    std::vector<size_t> parent(counts.size(), 0);
    for (size_t k = 0; k < counts.size(); k++) {
        forest.push({counts[k], k});
    }
    while (forest.size() > 1) {
        Subtree first = forest.top();
        forest.pop();
        Subtree second = forest.top();
        forest.pop();
        parent.push_back(0);
        parent[first.second] = parent[second.second] = parent.size() - 1;
        forest.push({first.first + second.first, parent.size() - 1});
    }
    std::vector<int> lengths;
    for (size_t k = 0; k < counts.size(); k++) {
        int depth = 0;
        for (size_t node = k; node + 1 < parent.size(); node = parent[node]) {
            depth++;
        }
        lengths.push_back(depth);
    }
    return lengths;
}

// Up to this many bytes the details of a miss show each byte's lengths.
constexpr size_t SHOWN_BYTES = 8;

// What a tree that misses the optimum gives each byte, against an optimal
// code: a line a byte, in byte order. The tree holds weights only, so the
// bytes of one count take the leaves of that weight left to right.
std::string lengthsByByte(const Instance& instance, const std::vector<Leaf>& leaves) {
    std::vector<int> optimal = optimalLengths(instance.counts);
    std::vector<long long> bytes;  // the bytes present, in byte order
    for (int byte = 1; byte < 256; byte++) {
        if (instance.text.find(static_cast<char>(byte)) != std::string::npos) {
            bytes.push_back(byte);
        }
    }
    std::vector<bool> taken(leaves.size(), false);
    std::string lines =
        "each byte's code length in its tree (which holds counts only: the bytes of one count "
        "take that count's leaves left to right) and in an optimal code:";
    size_t more = 0;
    size_t moreOther = 0;
    for (size_t k = 0; k < instance.counts.size() && k < bytes.size(); k++) {
        int depth = -1;
        for (size_t leaf = 0; leaf < leaves.size() && depth < 0; leaf++) {
            if (!taken[leaf] && leaves[leaf].weight == instance.counts[k]) {
                taken[leaf] = true;
                depth = leaves[leaf].depth;
            }
        }
        if (k >= SHOWN_BYTES) {
            more++;
            moreOther += depth != optimal[k] ? 1 : 0;
            continue;
        }
        lines += "\n  " + shownByte(bytes[k]) + " (count " + std::to_string(instance.counts[k]) +
                 "): " + compare::counted(depth, "bit", "bits") + ", optimal " +
                 std::to_string(optimal[k]);
    }
    if (more > 0) {
        lines += "\n  and " +
                 compare::counted(static_cast<long long>(more), "more byte", "more bytes") + " (" +
                 std::to_string(moreOther) + " at another length)";
    }
    return lines;
}

compare::Outcome runPreorder(const Instance& instance, long long reference) {
    std::vector<int> weights(instance.counts.begin(), instance.counts.end());
    compare::watch(preorder::createNode);
    preorder::Node* root =
        preorder::createHuffman(weights.data(), static_cast<int>(weights.size()));
    long long nodes = compare::calls();
    preorder::output(root);
    std::vector<Leaf> leaves;
    leavesOf(root, &preorder::Node::lChild, &preorder::Node::rChild, 0, leaves);
    preorder::freeTree(root);
    long long bits = weightedLength(leaves);
    compare::Outcome outcome = judge(bits, reference, instance.text.size(), false);
    outcome.work = merges(nodes, instance);
    if (bits != reference) {
        outcome.verdict += "\n" + lengthsByByte(instance, leaves);
    }
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): each merge, read where the builder has made the
// parent of the two subtrees it joins and is about to put it in the forest:
// the forest's size, the three nodes' addresses, the two weights and (in
// the codec) the two bytes. A subtree whose address no earlier merge made
// is a leaf. Each merge's parent link goes to the merge that takes it, so
// the links rebuild the finished tree.

// Each merge a step: its two children's weights, what each child is (a
// byte or a leaf's weight, or an earlier merge) as left and right, and
// whether the method turns the tree into codes (bits), 0 on a left edge
// and 1 on a right one.
void buildMerges(const std::vector<compare::Record>& records, compare::Trace& trace,
                 const std::string& pair, bool coded) {
    struct Merge {
        long long address;
        long long taken = 0;  // the step of the merge that takes it, 0 while in the forest
    };
    std::vector<Merge> made;
    for (const compare::Record& record : records) {
        long long forest = record.number(0);
        long long address = record.number(1);
        const bool bytes = record.fields.size() >= 8;
        long long step = static_cast<long long>(made.size()) + 1;
        std::string parts[2];
        bool leaves = true;
        long long sum = 0;
        for (size_t side = 0; side < 2; side++) {
            long long child = record.number(2 + side);
            long long weight = record.number(4 + side);
            sum += weight;
            parts[side] =
                bytes ? shownByte(record.number(6 + side)) + " (" + std::to_string(weight) + ")"
                      : "leaf " + std::to_string(weight);
            for (size_t k = 0; k < made.size(); k++) {
                if (made[k].address == child && made[k].taken == 0) {
                    made[k].taken = step;
                    parts[side] =
                        "merge " + std::to_string(k + 1) + " (" + std::to_string(weight) + ")";
                    leaves = false;
                    break;
                }
            }
        }
        made.push_back({address});
        std::string label =
            "merge " + std::to_string(record.number(4)) + "+" + std::to_string(record.number(5));
        trace.add(
            compare::StepKind::Node, 0, 0,
            "merge " + std::to_string(step) + ": " + parts[0] + " + " + parts[1] + " = " +
                std::to_string(sum) + ", the two " + pair + " of " +
                compare::counted(forest, "subtree", "subtrees"),
            {compare::text("label", label), compare::number("first", record.number(4)),
             compare::number("second", record.number(5)), compare::number("weight", sum),
             compare::number("forest", forest),
             compare::text("outcome", leaves ? "leaf" : "deeper"), compare::text("left", parts[0]),
             compare::text("right", parts[1]), compare::truth("bits", coded)});
    }
    // The links, the depths in the finished tree, and where each goes.
    for (size_t k = 0; k < made.size(); k++) {
        compare::Step& step = trace.steps[k];
        step.parent = made[k].taken;
        for (long long up = made[k].taken; up > 0; up = made[static_cast<size_t>(up - 1)].taken) {
            step.depth++;
        }
        step.text += made[k].taken > 0 ? ", into merge " + std::to_string(made[k].taken)
                                       : ", the whole tree";
    }
}

void buildLightest(const Instance&, const std::vector<compare::Record>& records,
                   compare::Trace& trace) {
    // The codes of both: 0 for a left child, 1 for a right one.
    buildMerges(records, trace, "lightest", true);
}

void buildHeaviest(const Instance&, const std::vector<compare::Record>& records,
                   compare::Trace& trace) {
    // Its tree is printed in order, never turned into codes.
    buildMerges(records, trace, "heaviest", false);
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::tracer("huffman_text_codec", compare::Picture::Tree,
                        {{"merge",
                          "codec::buildHuffmanTree",
                          "nodeArr[0] = parent;",
                          {"count", "parent", "left", "right", "left->weight", "right->weight",
                           "left->data", "right->data"}}},
                        buildLightest, instance),
        compare::tracer("huffman_weight_bits", compare::Picture::Tree,
                        {{"merge",
                          "weight_bits::createHuffmanTree",
                          "nodes[0] = parent;",
                          {"n", "parent", "parent->left", "parent->right", "parent->left->weight",
                           "parent->right->weight"}}},
                        buildLightest, instance),
        compare::tracer("huffman_preorder", compare::Picture::Tree,
                        {{"merge",
                          "preorder::createHuffman",
                          "nodeArray[n - 2] = parent;",
                          {"n", "parent", "parent->lChild", "parent->rChild",
                           "parent->lChild->weight", "parent->rChild->weight"}}},
                        buildHeaviest, instance),
    };
    made[0].workSteps = compare::stepsOfKind(compare::StepKind::Node);
    made[1].workSteps = compare::stepsOfKind(compare::StepKind::Node);
    made[2].workSteps = compare::stepsOfKind(compare::StepKind::Node);
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    const long long reference = testsupport::optimalCodeLength(instance.counts);
    const size_t bytes = instance.text.size();

    std::vector<compare::Method> list;
    list.push_back({"huffman_text_codec", "codes, encoding, decoding", true,
                    bytes > CODEC_MAX_BYTES
                        ? "its buffer of 256 bytes per byte fits texts of at most 256 KiB"
                        : "",
                    [&instance, reference] { return runCodec(instance, reference); }});
    list.push_back({"huffman_weight_bits", "codes of the byte counts", true, "",
                    [&instance, reference] { return runWeightBits(instance, reference); }});
    list.push_back({"huffman_preorder", "merge of the two heaviest", false, "",
                    [&instance, reference] { return runPreorder(instance, reference); }});

    std::string heading = "huffman: " + std::to_string(bytes) +
                          (bytes == 1 ? " byte, " : " bytes, ") +
                          std::to_string(instance.counts.size()) +
                          " different; reference: the least weighted code length, " +
                          bitsPerByte(reference, bytes) + " (8 without a code)";
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes every text of 2 bytes, then 3, ... up
// to 7, over the letters a to d (or the held alphabet), in byte order; the
// random texts have 8 to 59 bytes.

std::string writeInstance(const Instance& instance) {
    return instance.text;
}

constexpr size_t ENUMERATED_LENGTH = 7;

compare::HuntPlan<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    std::string alphabet = "abcd";
    if (compare::held(keep, "alphabet")) {
        alphabet.clear();
        for (int byte = 1; byte < 256; byte++) {
            if (given.text.find(static_cast<char>(byte)) != std::string::npos) {
                alphabet += static_cast<char>(byte);
            }
        }
    }
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        const size_t length = static_cast<size_t>(level) + 2;
        std::vector<size_t> digits(length, 0);
        for (;;) {
            Instance instance;
            for (size_t digit : digits) {
                instance.text += alphabet[digit];
            }
            out.push_back(instance);
            size_t k = length;
            while (k > 0 && digits[k - 1] + 1 == alphabet.size()) {
                digits[--k] = 0;
            }
            if (k == 0) {
                break;
            }
            digits[k - 1]++;
        }
        return length < ENUMERATED_LENGTH;
    };
    hunt.random = [=](compare::Random& random, long round) {
        const int length = 8 + static_cast<int>(round / 64 % 52);
        const int letters =
            std::min(static_cast<int>(alphabet.size()), 2 + static_cast<int>(round / 128 % 5));
        Instance instance;
        for (int k = 0; k < length; k++) {
            instance.text += alphabet[static_cast<size_t>(random.between(0, letters - 1))];
        }
        return instance;
    };
    hunt.shrinks = [=](const Instance& instance) {
        std::vector<Instance> smaller;
        for (size_t k = 0; k < instance.text.size(); k++) {
            Instance shorter;
            shorter.text = instance.text.substr(0, k) + instance.text.substr(k + 1);
            smaller.push_back(shorter);
        }
        // A byte replaced by the one before it in the alphabet.
        for (size_t k = 0; k < instance.text.size(); k++) {
            size_t at = alphabet.find(instance.text[k]);
            if (at != std::string::npos && at > 0) {
                Instance lower = instance;
                lower.text[k] = alphabet[at - 1];
                smaller.push_back(lower);
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.text.size()), "byte", "bytes");
    };
    hunt.covered = [=](int levels) {
        return "every text of 2 to " + std::to_string(levels + 1) + " bytes over an alphabet of " +
               std::to_string(alphabet.size());
    };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: texts of N different bytes (1 to 255, no NUL), each
// occurring 1 to 40 times, shuffled.

constexpr compare::Claim CLAIMS[] = {
    {"huffman_text_codec", "", "ch4/huffman_text_codec.cpp", "each of the k - 1 merges",
     compare::Cost::LinearLessOne, compare::Stated::Exact},
    {"huffman_weight_bits", "", "ch4/huffman_weight_bits.cpp", "each of the n - 1 merges",
     compare::Cost::LinearLessOne, compare::Stated::Exact},
    {"huffman_preorder", "", "ch4/huffman_preorder.cpp", "each of the n - 1 merges",
     compare::Cost::LinearLessOne, compare::Stated::Exact},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of huffman.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan;
    plan.axis = "different bytes";
    plan.sizeName = [](long n) { return compare::counted(n, "different byte", "different bytes"); };
    plan.smallest = 2;
    plan.largest = 255;
    plan.limit = "the 255 bytes but NUL";
    plan.families = {
        {"random", "N different bytes, each 1 to 40 times, shuffled", true,
         [](long n, compare::Random& random) {
             Instance instance;
             for (long byte = 1; byte <= n; byte++) {
                 instance.text.append(static_cast<size_t>(random.between(1, 40)),
                                      static_cast<char>(byte));
             }
             for (size_t k = instance.text.size(); k > 1; k--) {
                 std::swap(instance.text[k - 1], instance.text[static_cast<size_t>(
                                                     random.between(0, static_cast<int>(k) - 1))]);
             }
             return instance;
         }},
    };
    plan.claims.assign(std::begin(CLAIMS), std::end(CLAIMS));
    return plan;
}

// The learner's function: a code for each byte's count.
const compare::Yours<std::vector<std::string>(const std::vector<int>&)> yours(
    "huffmanCodes", {"weights"},
    "a code of 0s and 1s for each weight (each byte's count, in byte order), no code the start "
    "of another, as few bits in all as can be");

// What is wrong with the codes as a prefix code of the weights; "" when
// nothing is.
std::string wrongCodes(const std::vector<std::string>& codes, size_t weights) {
    if (codes.size() != weights) {
        return "wrong: " + compare::counted(static_cast<long long>(codes.size()), "code", "codes") +
               " for " + compare::counted(static_cast<long long>(weights), "weight", "weights");
    }
    for (size_t k = 0; k < codes.size(); k++) {
        if (codes[k].empty() || codes[k].find_first_not_of("01") != std::string::npos) {
            return "wrong: code " + std::to_string(k) + " (from 0) is not a string of 0s and 1s";
        }
    }
    std::vector<std::string> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    for (size_t k = 0; k + 1 < sorted.size(); k++) {
        if (sorted[k + 1].compare(0, sorted[k].size(), sorted[k]) == 0) {
            return "wrong: the code " + sorted[k] + " is the start of " + sorted[k + 1];
        }
    }
    return "";
}

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    std::vector<int> weights(instance.counts.begin(), instance.counts.end());
    call.arguments = {weights};
    call.judge = [instance](std::vector<std::string>& codes) {
        std::string wrong = wrongCodes(codes, instance.counts.size());
        if (!wrong.empty()) {
            compare::Outcome outcome;
            outcome.answer =
                compare::counted(static_cast<long long>(codes.size()), "code", "codes");
            outcome.verdict = wrong;
            outcome.agrees = false;
            return outcome;
        }
        long long bits = 0;
        for (size_t k = 0; k < codes.size(); k++) {
            bits += instance.counts[k] * static_cast<long long>(codes[k].size());
        }
        return judge(bits, testsupport::optimalCodeLength(instance.counts), instance.text.size(),
                     true);
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

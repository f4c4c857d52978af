// A learner's Huffman code that is wrong: it sorts the weights once and
// then only ever joins the tree built so far with the next weight. The two
// lightest weights are joined first, as they should be; after that the
// tree of everything joined so far takes the next lightest weight, and so
// on, so the tree is a chain, and the codes are 1, 01, 001, ... from the
// heaviest weight down.
//
// What is wrong: the tree joined so far is not always one of the two
// lightest subtrees. Once it is heavier than the next two weights, those
// two should be joined with each other first. With four equal weights (the
// text abcd) the chain gives codes of 3, 3, 2 and 1 bits, 9 bits in all,
// where four codes of 2 bits take 8.
//
// Cost: O(k log k) for the sort of k weights and O(k^2) characters of
// codes.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// The codes of the weights at order[0 .. last]: the chain of the first
// last + 1 of them, each code written into codes.
void chainCodes(const std::vector<int>& order, std::size_t last, const std::string& prefix,
                std::vector<std::string>& codes) {
    if (last == 0) {
        codes[static_cast<std::size_t>(order[0])] = prefix.empty() ? "0" : prefix;
        return;
    }
    codes[static_cast<std::size_t>(order[last])] = prefix + "1";
    chainCodes(order, last - 1, prefix + "0", codes);
}

}  // namespace

std::vector<std::string> huffmanCodes(const std::vector<int>& weights) {
    std::vector<int> order(weights.size());
    for (std::size_t k = 0; k < order.size(); k++) {
        order[k] = static_cast<int>(k);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return weights[static_cast<std::size_t>(a)] < weights[static_cast<std::size_t>(b)];
    });
    std::vector<std::string> codes(weights.size());
    if (!order.empty()) {
        chainCodes(order, order.size() - 1, "", codes);
    }
    return codes;
}

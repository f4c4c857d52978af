// A learner's Huffman code that is right, by two queues. The leaves are
// sorted by weight once; every merged subtree goes to the back of a second
// queue, and since the merges come out in order of weight, the two
// lightest subtrees are always at the fronts of the two queues. A
// recursive walk of the finished tree then hands out the codes: '0' to the
// left, '1' to the right.
//
// Cost: O(k log k) for the sort of k weights, O(k) for the merges and O(k
// times the longest code) for writing the codes.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Node {
    long long weight;
    int left;  // child nodes, -1 for a leaf
    int right;
    int symbol;  // the weight's position, for a leaf
};

// Takes the lighter of the two queue fronts (the leaves first on a tie).
int lighter(const std::vector<Node>& nodes, const std::vector<int>& leaves, std::size_t& nextLeaf,
            const std::vector<int>& merged, std::size_t& nextMerged) {
    const bool leafLeft = nextLeaf < leaves.size();
    const bool mergedLeft = nextMerged < merged.size();
    if (leafLeft &&
        (!mergedLeft || nodes[static_cast<std::size_t>(leaves[nextLeaf])].weight <=
                            nodes[static_cast<std::size_t>(merged[nextMerged])].weight)) {
        return leaves[nextLeaf++];
    }
    return merged[nextMerged++];
}

void handOut(const std::vector<Node>& nodes, int at, const std::string& code,
             std::vector<std::string>& codes) {
    const Node& node = nodes[static_cast<std::size_t>(at)];
    if (node.left < 0) {
        codes[static_cast<std::size_t>(node.symbol)] = code;
        return;
    }
    handOut(nodes, node.left, code + "0", codes);
    handOut(nodes, node.right, code + "1", codes);
}

}  // namespace

std::vector<std::string> huffmanCodes(const std::vector<int>& weights) {
    std::vector<Node> nodes;
    std::vector<int> leaves;
    for (std::size_t k = 0; k < weights.size(); k++) {
        nodes.push_back({weights[k], -1, -1, static_cast<int>(k)});
        leaves.push_back(static_cast<int>(k));
    }
    std::sort(leaves.begin(), leaves.end(), [&](int a, int b) {
        return nodes[static_cast<std::size_t>(a)].weight <
               nodes[static_cast<std::size_t>(b)].weight;
    });
    std::vector<int> merged;
    std::size_t nextLeaf = 0;
    std::size_t nextMerged = 0;
    for (std::size_t merges = 1; merges < weights.size(); merges++) {
        const int first = lighter(nodes, leaves, nextLeaf, merged, nextMerged);
        const int second = lighter(nodes, leaves, nextLeaf, merged, nextMerged);
        nodes.push_back({nodes[static_cast<std::size_t>(first)].weight +
                             nodes[static_cast<std::size_t>(second)].weight,
                         first, second, -1});
        merged.push_back(static_cast<int>(nodes.size()) - 1);
    }
    std::vector<std::string> codes(weights.size());
    if (weights.size() == 1) {
        codes[0] = "0";  // one symbol still needs a bit
    } else if (!weights.empty()) {
        handOut(nodes, static_cast<int>(nodes.size()) - 1, "", codes);
    }
    return codes;
}

// Huffman codes of six weights, and the decoding of a bit string with them:
// build the tree, print the code of every leaf weight, then walk the tree
// along "0010101111" and print the weight of each leaf reached.
//
// Method (greedy): keep the forest sorted by weight and repeatedly join the
// two lightest subtrees under a new parent, the lighter one on the '0'
// branch. A leaf's code is its path from the root: '0' for each step to the
// left, '1' for each step to the right.
//
// Cost, for n weights and a bit string of m characters: building the tree
// O(n^2 log n) (the forest is sorted again before each of the n - 1 merges),
// listing the codes O(n * depth), decoding O(m); O(n) space for the nodes and
// a fixed buffer of codeSize characters for the code under construction.

#include <cstdio>
#include <cstdlib>

struct Node {
    int weight;   // the given weight (leaf), or the sum of the children
    Node* left;   // the '0' branch
    Node* right;  // the '1' branch
};

// Room for the code under construction, terminator included: codes of up to
// codeSize - 1 characters fit.
const int codeSize = 100;

static bool isLeaf(const Node* node) {
    return node->left == nullptr && node->right == nullptr;
}

// Without memory there is no tree: say so and stop.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

// Ascending by weight; equal weights stay in whatever order the sort leaves.
int compare(const void* a, const void* b) {
    const Node* first = *static_cast<Node* const*>(a);
    const Node* second = *static_cast<Node* const*>(b);
    return first->weight - second->weight;
}

Node* createNode(int weight) {
    Node* node = static_cast<Node*>(malloc(sizeof(Node)));
    if (node == nullptr) {
        failAllocation();
    }
    node->weight = weight;
    node->left = nullptr;
    node->right = nullptr;
    return node;
}

// Joins the two lightest subtrees until one tree is left. An empty weight
// list has no tree: the result is then null.
Node* createHuffmanTree(const int weights[], int size) {
    if (size <= 0) {
        return nullptr;
    }
    Node** nodes = static_cast<Node**>(malloc(static_cast<size_t>(size) * sizeof(Node*)));
    if (nodes == nullptr) {
        failAllocation();
    }
    for (int i = 0; i < size; i++) {
        nodes[i] = createNode(weights[i]);
    }
    int n = size;
    while (n > 1) {
        qsort(nodes, static_cast<size_t>(n), sizeof(Node*), compare);
        Node* parent = createNode(nodes[0]->weight + nodes[1]->weight);
        parent->left = nodes[0];  // the lightest
        parent->right = nodes[1];
        nodes[0] = parent;
        // Close the gap at slot 1, keeping the order of the rest.
        for (int i = 1; i < n - 1; i++) {
            nodes[i] = nodes[i + 1];
        }
        n--;
    }
    Node* root = nodes[0];
    free(nodes);
    return root;
}

// Depth first, '0' branch first, so the leaves come out in ascending order
// of their codes; code[0 .. depth-1] is the path to node. A code that would
// not fit the buffer stops the program rather than write past it.
void encode(const Node* node, char code[], int depth) {
    if (node == nullptr) {
        return;
    }
    if (depth >= codeSize) {
        fprintf(stderr, "Huffman code longer than %d characters: the tree is too deep\n",
                codeSize - 1);
        exit(1);
    }
    if (!isLeaf(node)) {
        code[depth] = '0';
        encode(node->left, code, depth + 1);
        code[depth] = '1';
        encode(node->right, code, depth + 1);
    } else {
        code[depth] = '\0';
        printf("权重: %d, 编码: %s\n", node->weight, code);
    }
}

// Walks the tree along the bit string: '0' goes left, any other character
// right. Each leaf reached prints its weight and restarts at the root; bits
// that end inside a code print nothing. A tree of one leaf has no branch to
// take: there every character reaches that leaf.
void decode(const Node* root, const char* encoded) {
    if (root == nullptr) {
        return;
    }
    const Node* current = root;
    for (const char* p = encoded; *p != '\0'; p++) {
        if (!isLeaf(current)) {
            current = *p == '0' ? current->left : current->right;
        }
        if (isLeaf(current)) {
            printf("解码权重: %d\n", current->weight);
            current = root;
        }
    }
}

// Children before their parent; null does nothing.
void freeTree(Node* node) {
    if (node == nullptr) {
        return;
    }
    freeTree(node->left);
    freeTree(node->right);
    free(node);
}

int main() {
    const int weights[] = {2, 3, 7, 9, 18, 25};
    const int size = 6;
    const char encoded[] = "0010101111";
    char code[codeSize];

    Node* root = createHuffmanTree(weights, size);
    puts("编码:");
    encode(root, code, 0);
    puts("解码-0010101111:");
    decode(root, encoded);
    freeTree(root);
    return 0;
}

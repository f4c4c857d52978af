// A merge tree built in the manner of Huffman's construction, over six
// weights: print the weights as given, the weights sorted, and then the
// weight of every node of the finished tree in preorder.
//
// Method: keep the forest sorted by weight and repeatedly replace two
// subtrees by a parent whose weight is their sum. Here the pair joined is the
// two heaviest (the last two after an ascending sort), the heavier becoming
// the first child, so with positive weights the tree grows as a chain down
// its first children.
//
// Cost, for n weights: O(n^2 log n) time (the forest is sorted again before
// each of the n - 1 merges) and O(n) space for the nodes and the forest.

#include <cstdio>
#include <cstdlib>

struct Node {
    int weight;    // the given weight (leaf), or the sum of the children
    Node* lChild;  // first child, listed first
    Node* rChild;  // second child
};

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
    node->lChild = nullptr;
    node->rChild = nullptr;
    return node;
}

// Prints the weights as given ("w,") and sorted ("w-"), both without a
// newline, then joins the two heaviest subtrees until one tree is left.
// An empty weight list has no tree: the result is then null.
Node* createHuffman(const int weights[], int size) {
    if (size <= 0) {
        return nullptr;
    }
    Node** nodeArray = static_cast<Node**>(malloc(static_cast<size_t>(size) * sizeof(Node*)));
    if (nodeArray == nullptr) {
        failAllocation();
    }
    for (int i = 0; i < size; i++) {
        nodeArray[i] = createNode(weights[i]);
        printf("%d,", nodeArray[i]->weight);
    }
    qsort(nodeArray, static_cast<size_t>(size), sizeof(Node*), compare);
    for (int i = 0; i < size; i++) {
        printf("%d-", nodeArray[i]->weight);
    }
    int n = size;
    while (n > 1) {
        qsort(nodeArray, static_cast<size_t>(n), sizeof(Node*), compare);
        Node* parent = createNode(nodeArray[n - 1]->weight + nodeArray[n - 2]->weight);
        parent->lChild = nodeArray[n - 1];  // the heaviest
        parent->rChild = nodeArray[n - 2];  // the next heaviest
        nodeArray[n - 2] = parent;
        n--;
    }
    Node* root = nodeArray[0];
    free(nodeArray);
    return root;
}

// A node's weight, then its first subtree, then its second; null prints
// nothing.
void output(const Node* head) {
    if (head == nullptr) {
        return;
    }
    printf("%d\n", head->weight);
    output(head->lChild);
    output(head->rChild);
}

// Children before their parent; null does nothing.
void freeTree(Node* root) {
    if (root == nullptr) {
        return;
    }
    freeTree(root->lChild);
    freeTree(root->rChild);
    free(root);
}

int main() {
    const int weights[] = {2, 18, 9, 3, 7, 25};
    const int size = 6;

    Node* huffmanTree = createHuffman(weights, size);
    // The two listings end without a newline, so this header ends their line.
    puts("前序遍历huffman_preorder:");
    output(huffmanTree);
    freeTree(huffmanTree);
    return 0;
}

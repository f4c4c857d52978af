// Huffman coding of a text, end to end: count how often each byte occurs,
// build the code tree, print every byte's code, print the text encoded as a
// string of '0' and '1' characters, and decode that string back.
//
// Method (greedy): keep the forest sorted by weight and repeatedly join the
// two lightest subtrees under a new parent, so that frequent bytes end near
// the root and get short codes. A byte's code is the path from the root to
// its leaf, '0' for each step to the left and '1' for each step to the right.
//
// Cost, for a text of n bytes with k distinct bytes (k <= 256) whose encoded
// form has m bits: building the tree O(k^2 log k) (the forest is sorted again
// after each of the k - 1 merges), assigning the codes O(k * depth), encoding
// O(n + m), decoding O(m). The encoded buffer takes 256 bytes per text byte,
// room for the longest code a tree of 256 leaves can have.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

struct Node {
    int weight;          // occurrences of the byte (leaf), or sum of the children
    unsigned char data;  // the byte of a leaf, 0 in an internal node
    Node* left;          // the '0' branch
    Node* right;         // the '1' branch
};

static bool isLeaf(const Node* node) {
    return node->left == nullptr && node->right == nullptr;
}

// Without memory nothing can be coded: say so and stop.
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

Node* newNode(unsigned char data, int weight) {
    Node* node = static_cast<Node*>(malloc(sizeof(Node)));
    if (node == nullptr) {
        failAllocation();
    }
    node->weight = weight;
    node->data = data;
    node->left = nullptr;
    node->right = nullptr;
    return node;
}

// Joins the two lightest subtrees until one tree is left. An empty symbol
// list (an empty text) has no tree: the result is then null.
Node* buildHuffmanTree(const unsigned char data[], const int weight[], int size) {
    if (size <= 0) {
        return nullptr;
    }
    Node** nodeArr = static_cast<Node**>(malloc(static_cast<size_t>(size) * sizeof(Node*)));
    if (nodeArr == nullptr) {
        failAllocation();
    }
    for (int i = 0; i < size; i++) {
        nodeArr[i] = newNode(data[i], weight[i]);
    }
    qsort(nodeArr, static_cast<size_t>(size), sizeof(Node*), compare);
    int count = size;
    while (count > 1) {
        Node* left = nodeArr[0];
        Node* right = nodeArr[1];
        Node* parent = newNode(0, left->weight + right->weight);
        parent->left = left;
        parent->right = right;
        nodeArr[0] = parent;
        nodeArr[1] = nodeArr[count - 1];
        count--;
        qsort(nodeArr, static_cast<size_t>(count), sizeof(Node*), compare);
    }
    Node* root = nodeArr[0];
    free(nodeArr);
    return root;
}

// Stores in codes the code of a leaf reached by the branches arr[0 .. top-1].
// A tree of one leaf has no branch at all; its byte gets the one-bit code "0",
// so that each of its occurrences still leaves a bit to decode.
static char* storeCode(const Node* leaf, int arr[], int top, char* codes[]) {
    if (top == 0) {
        arr[0] = 0;
        top = 1;
    }
    char* code = static_cast<char*>(malloc(static_cast<size_t>(top) + 1));
    if (code == nullptr) {
        failAllocation();
    }
    for (int k = 0; k < top; k++) {
        code[k] = static_cast<char>('0' + arr[k]);
    }
    code[top] = '\0';
    codes[leaf->data] = code;
    return code;
}

// Depth first, '0' branch first, so the lines come out in ascending order of
// the codes.
void printHuffmanCodes(const Node* root, int arr[], int top, char* codes[]) {
    if (root == nullptr) {
        return;
    }
    if (root->left != nullptr) {
        arr[top] = 0;
        printHuffmanCodes(root->left, arr, top + 1, codes);
    }
    if (root->right != nullptr) {
        arr[top] = 1;
        printHuffmanCodes(root->right, arr, top + 1, codes);
    }
    if (isLeaf(root)) {
        printf("%c: %s\n", root->data, storeCode(root, arr, top, codes));
    }
}

// The stored code of ch, or the one found by walking the tree (and then
// stored); null when no leaf holds ch.
char* getHuffmanCode(const Node* root, unsigned char ch, int arr[], int top, char* codes[]) {
    if (codes[ch] != nullptr) {
        return codes[ch];
    }
    if (root == nullptr) {
        return nullptr;
    }
    if (root->left != nullptr) {
        arr[top] = 0;
        char* code = getHuffmanCode(root->left, ch, arr, top + 1, codes);
        if (code != nullptr) {
            return code;
        }
    }
    if (root->right != nullptr) {
        arr[top] = 1;
        char* code = getHuffmanCode(root->right, ch, arr, top + 1, codes);
        if (code != nullptr) {
            return code;
        }
    }
    if (isLeaf(root) && root->data == ch) {
        return storeCode(root, arr, top, codes);
    }
    return nullptr;
}

// Prints the code list and the encoded text, and appends the codes to
// encodedStr. Each code is appended at the end of what is already written,
// so encoding stays linear in the length of the result.
void encode(const Node* root, const char* str, char* encodedStr, char* codes[]) {
    int arr[256];
    puts("Huffman Codes:");
    printHuffmanCodes(root, arr, 0, codes);
    printf("\nEncoded Text: ");
    char* tail = encodedStr + strlen(encodedStr);
    for (const char* p = str; *p != '\0'; p++) {
        unsigned char byte = static_cast<unsigned char>(*p);
        const char* code = getHuffmanCode(root, byte, arr, 0, codes);
        if (code == nullptr) {
            fprintf(stderr, "Character '%c' not found in Huffman tree\n", byte);
            exit(1);
        }
        printf("%s", code);
        strcat(tail, code);
        tail += strlen(code);
    }
    putchar('\n');
}

// Walks the tree along the bits: '0' goes left, '1' right, anything else is
// skipped. Each leaf reached prints its byte and restarts at the root; bits
// that end inside a code print nothing.
void decode(const Node* root, const char* encodedStr) {
    printf("\nDecoded Text: ");
    if (root != nullptr && isLeaf(root)) {
        // A tree of one leaf: its code is "0", and a '1' leads nowhere.
        for (const char* p = encodedStr; *p != '\0'; p++) {
            if (*p == '0') {
                putchar(root->data);
            }
        }
    } else if (root != nullptr) {
        const Node* current = root;
        for (const char* p = encodedStr; *p != '\0'; p++) {
            if (*p == '0') {
                current = current->left;
            } else if (*p == '1') {
                current = current->right;
            }
            if (isLeaf(current)) {
                putchar(current->data);
                current = root;
            }
        }
    }
    putchar('\n');
}

// Children before their parent; null does nothing.
void freeHuffmanTree(Node* node) {
    if (node == nullptr) {
        return;
    }
    freeHuffmanTree(node->left);
    freeHuffmanTree(node->right);
    free(node);
}

// Releases every stored code and leaves all 256 slots null, so a second call
// releases nothing.
void freeHuffmanCodes(char* codes[]) {
    for (int i = 0; i < 256; i++) {
        if (codes[i] != nullptr) {
            free(codes[i]);
            codes[i] = nullptr;
        }
    }
}

int main() {
    // The encoded text is a vector: without memory for it the run ends as
    // for a code string.
    std::set_new_handler(failAllocation);
    const char text[] = "hello huffman coding";

    int freq[256] = {0};
    for (const char* p = text; *p != '\0'; p++) {
        freq[static_cast<unsigned char>(*p)]++;
    }
    unsigned char data[256];
    int frequencies[256];
    int size = 0;
    for (int byte = 0; byte < 256; byte++) {
        if (freq[byte] > 0) {
            data[size] = static_cast<unsigned char>(byte);
            frequencies[size] = freq[byte];
            size++;
        }
    }

    Node* root = buildHuffmanTree(data, frequencies, size);
    char* codes[256] = {nullptr};
    // 256 bytes per text byte, and one more so that even an empty text has
    // room for the terminator.
    std::vector<char> encodedText(strlen(text) * 256 + 1, '\0');
    encode(root, text, encodedText.data(), codes);
    decode(root, encodedText.data());
    freeHuffmanTree(root);
    freeHuffmanCodes(codes);
    return 0;
}

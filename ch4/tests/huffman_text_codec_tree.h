// The Huffman tree of any text, built the way huffman_text_codec's main
// builds it for its own: byte counts, then the symbol list in ascending byte
// order. Shared by the codec's tests and its benchmark; include it after the
// program's source.
#pragma once

#include <string>

inline Node* treeFor(const std::string& text) {
    int freq[256] = {0};
    for (char byte : text) {
        freq[static_cast<unsigned char>(byte)]++;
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
    return buildHuffmanTree(data, frequencies, size);
}

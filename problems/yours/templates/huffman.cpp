// Your own Huffman code, to run beside the course's tree builders:
//   ./compare huffman INSTANCE --with this-file.cpp
//
// Write huffmanCodes(): weights[k] is how often the k-th different byte of
// the text occurs (the bytes in byte order); return one code for each
// weight, in the same order, as a string of '0' and '1'. The codes must be
// a prefix code (no code is the start of another, none is empty) whose
// total length, the sum of weight x code length, is the least possible.
//
// Instances: any text of at least two different bytes and no NUL byte, up
// to 16 MiB: 2 to 255 weights, each 1 to 16777216.
//
// Judged as the course's Huffman builders are: the total length against
// the least one, built by joining the two lightest weights again and again
// ("agrees", or "differs: the optimum is N bits"); codes that are not a
// prefix code, or not one for each weight, are wrong whatever their length.
//
// This body answers no codes at all, where one code a weight is wanted:
// until you write your own, your row does not agree with the reference on
// any instance it checks, and a hunt finds a miss on the first instance it
// tries. Write helper functions as you need them (a recursive one that
// hands out the codes of a subtree, say); no main is needed.

#include <string>
#include <vector>

std::vector<std::string> huffmanCodes(const std::vector<int>& weights) {
    static_cast<void>(weights);
    return {};
}

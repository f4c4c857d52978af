// The reference for the tests of every Huffman program: the least weighted
// code length that any prefix code for a list of weights can have, computed
// independently of the programs with a priority queue.
#pragma once

#include <functional>
#include <queue>
#include <vector>

namespace testsupport {

// The sum over all symbols of weight times code length, at its least: the
// sum of the weights of the merged nodes of a Huffman tree, joining the two
// lightest weights again and again. 0 for fewer than two weights.
inline long optimalCodeLength(const std::vector<long>& weights) {
    std::priority_queue<long, std::vector<long>, std::greater<long>> forest(weights.begin(),
                                                                            weights.end());
    long length = 0;
    while (forest.size() > 1) {
        long first = forest.top();
        forest.pop();
        long second = forest.top();
        forest.pop();
        length += first + second;
        forest.push(first + second);
    }
    return length;
}

}  // namespace testsupport

// A learner's gray-level segmentation that is right: dynamic programming
// over the suffixes. fewest[i] is the least storage of the values from
// position i to the end; it is found from the ones after it by trying every
// first segment p[i .. i + j - 1], j = 1 to 256, whose width grows with its
// largest value as j grows. The segments are then read off from the front:
// at each position, a first segment that reaches the least storage.
//
// Cost: O(256 n) steps for n values; O(n) memory.

#include <cstddef>
#include <vector>

namespace {

const int HEADER = 11;
const int LONGEST = 256;

int bitsFor(int value) {
    int bits = 1;
    while (value >= (1 << bits)) {
        bits++;
    }
    return bits;
}

}  // namespace

int segmentBits(const std::vector<int>& p, std::vector<int>& sizes) {
    const int n = static_cast<int>(p.size());
    std::vector<int> fewest(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> firstLength(static_cast<std::size_t>(n) + 1, 0);
    for (int i = n - 1; i >= 0; i--) {
        int width = 0;
        int best = -1;
        for (int j = 1; j <= LONGEST && i + j <= n; j++) {
            const int value = p[static_cast<std::size_t>(i + j - 1)];
            if (bitsFor(value) > width) {
                width = bitsFor(value);
            }
            const int cost = j * width + HEADER + fewest[static_cast<std::size_t>(i + j)];
            if (best < 0 || cost < best) {
                best = cost;
                firstLength[static_cast<std::size_t>(i)] = j;
            }
        }
        fewest[static_cast<std::size_t>(i)] = best;
    }
    for (int i = 0; i < n; i += firstLength[static_cast<std::size_t>(i)]) {
        sizes.push_back(firstLength[static_cast<std::size_t>(i)]);
    }
    return fewest[0];
}

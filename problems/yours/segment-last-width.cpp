// A learner's gray-level segmentation that is wrong: a segment is priced
// at the width of its last value. Dynamic programming over the prefixes:
// best[i] is the least storage of the first i values, the least over the
// length j of the last segment of best[i - j] plus the segment's cost; the
// lengths of the last segments are read back from the end.
//
// What is wrong: a segment's values all take the bits of its largest
// value, but this prices every segment ending at position i - 1 with the
// bits of p[i - 1] alone. A wide value followed by narrow ones then looks
// cheap in one segment: for the sequence 2 0 it returns 13 bits (2 values
// of 1 bit plus 11), where one segment takes 2 x 2 + 11 = 15 and its own
// segments do not hold the 2 in 1 bit.
//
// Cost: O(256 n) steps for n values; O(n) memory.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

int widthOf(int value) {
    int width = 1;
    for (int top = value; top > 1; top /= 2) {
        width++;
    }
    return width;
}

}  // namespace

int segmentBits(const std::vector<int>& p, std::vector<int>& sizes) {
    const std::size_t n = p.size();
    std::vector<int> best(n + 1, 0);
    std::vector<int> lastLength(n + 1, 0);
    for (std::size_t i = 1; i <= n; i++) {
        const int width = widthOf(p[i - 1]);
        best[i] = -1;
        for (std::size_t j = 1; j <= i && j <= 256; j++) {
            const int cost = best[i - j] + static_cast<int>(j) * width + 11;
            if (best[i] < 0 || cost < best[i]) {
                best[i] = cost;
                lastLength[i] = static_cast<int>(j);
            }
        }
    }
    for (std::size_t i = n; i > 0; i -= static_cast<std::size_t>(lastLength[i])) {
        sizes.push_back(lastLength[i]);
    }
    std::reverse(sizes.begin(), sizes.end());
    return best[n];
}

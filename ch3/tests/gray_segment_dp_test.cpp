// Tests of the optimal gray-level segmentation on sequences other than the
// built-in one: the bit widths, the per-prefix optimum and the split read back
// against a brute force over every split, the tie rule, and long sequences
// where the limit of 256 values per segment binds.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

#define main gray_segment_dp_main
#include "gray_segment_dp.cpp"
#undef main

using testsupport::captureStdout;
using testsupport::randomInt;
using testsupport::splitLines;

namespace {

// Smallest k >= 1 with value < 2^k.
int widthOf(int value) {
    int k = 1;
    while (k < 31 && (1 << k) <= value) {
        k++;
    }
    return k;
}

struct Split {
    int cost = 0;
    std::vector<int> lengths;  // first segment first
    std::vector<int> widths;   // bits per value of each segment
};

// The split of the first count values with the fewest bits, by trying every
// way to cut them. Among equal costs it keeps the one whose last segment is
// shortest, then whose segment before it is shortest, and so on: the split
// that taking the shortest best last segment of every prefix reads back.
// No values cost nothing.
Split bestSplit(const std::vector<int>& p, int count) {
    Split best;
    if (count == 0) {
        return best;
    }
    bool found = false;
    for (unsigned cuts = 0; cuts < (1U << (count - 1)); cuts++) {
        Split split;
        int start = 0;
        for (int k = 0; k < count; k++) {
            bool cutAfter = k == count - 1 || ((cuts >> k) & 1U) != 0;
            if (cutAfter) {
                int width = 1;
                for (int v = start; v <= k; v++) {
                    width = std::max(width, widthOf(p[static_cast<size_t>(v)]));
                }
                split.lengths.push_back(k - start + 1);
                split.widths.push_back(width);
                split.cost += (k - start + 1) * width + 11;
                start = k + 1;
            }
        }
        bool better = !found || split.cost < best.cost;
        if (!better && split.cost == best.cost) {
            better = std::lexicographical_compare(split.lengths.rbegin(), split.lengths.rend(),
                                                  best.lengths.rbegin(), best.lengths.rend());
        }
        if (better) {
            best = split;
            found = true;
        }
    }
    return best;
}

// Values of mixed bit widths, 1 to 9 bits.
std::vector<int> randomSequence(std::mt19937& rng, int count) {
    std::vector<int> p(static_cast<size_t>(count));
    for (int& value : p) {
        int width = randomInt(rng, 1, 9);
        value =
            width == 1 ? randomInt(rng, 0, 1) : randomInt(rng, 1 << (width - 1), (1 << width) - 1);
    }
    return p;
}

struct Arrays {
    std::vector<int> s, l, b;
    explicit Arrays(size_t count) : s(count, 0), l(count, 0), b(count, 0) {}
};

}  // namespace

TEST(GraySegmentLength, GivesTheBitsOfAValue) {
    // A negative value halves towards 0 and needs 1 bit, like 0 and 1.
    const int table[][2] = {{0, 1},   {1, 1},   {2, 2},   {3, 2},  {4, 3},  {7, 3},
                            {128, 8}, {255, 8}, {256, 9}, {-1, 1}, {-2, 1}, {-256, 1}};
    for (const auto& row : table) {
        EXPECT_EQ(length(row[0]), row[1]) << "value " << row[0];
    }
}

TEST(GraySegmentDp, MatchesEverySplitOfShortSequences) {
    std::mt19937 rng(2024);
    int tiesDecided = 0;  // prefixes where an optimum with a longer last segment exists
    for (int round = 0; round < 300; round++) {
        const int count = randomInt(rng, 1, 11);
        const std::vector<int> p = randomSequence(rng, count);
        const int n = count - 1;
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(count) + " values");
        Arrays a(p.size());
        std::vector<Split> bestOf;  // bestOf[c]: the best split of the first c values
        for (int c = 0; c <= count; c++) {
            bestOf.push_back(bestSplit(p, c));
        }

        const std::vector<std::string> lines = splitLines(
            captureStdout([&] { Compress(n, p.data(), a.s.data(), a.l.data(), a.b.data()); }));
        ASSERT_EQ(lines.size(), p.size());
        for (int i = 0; i <= n; i++) {
            const Split& best = bestOf[static_cast<size_t>(i + 1)];
            const size_t at = static_cast<size_t>(i);
            EXPECT_EQ(a.s[at], best.cost) << "prefix " << i;
            EXPECT_EQ(a.l[at], best.lengths.back()) << "prefix " << i;
            EXPECT_EQ(a.b[at], best.widths.back()) << "prefix " << i;
            EXPECT_EQ(lines[at], "组 " + std::to_string(i) +
                                     ": L = " + std::to_string(best.lengths.back()) +
                                     ", B = " + std::to_string(best.widths.back()) +
                                     ", S = " + std::to_string(best.cost));
            // Some optimum of this prefix ends in a longer last segment: the
            // strict comparison is what kept the shorter one.
            for (int longer = best.lengths.back() + 1; longer <= i + 1; longer++) {
                const Split& rest = bestOf[static_cast<size_t>(i + 1 - longer)];
                int width = 1;
                for (int v = i + 1 - longer; v <= i; v++) {
                    width = std::max(width, widthOf(p[static_cast<size_t>(v)]));
                }
                if (rest.cost + longer * width + 11 == best.cost) {
                    tiesDecided++;
                    break;
                }
            }
        }

        const Split& best = bestOf.back();
        const int m = TraceBack(n, a.l.data(), a.b.data());
        ASSERT_EQ(m, static_cast<int>(best.lengths.size()));
        EXPECT_EQ(std::vector<int>(a.l.begin(), a.l.begin() + m), best.lengths);
        EXPECT_EQ(std::vector<int>(a.b.begin(), a.b.begin() + m), best.widths);

        std::string expected =
            "最小长度：" + std::to_string(best.cost) + "\n共分成：" + std::to_string(m) + "段\n";
        size_t index = 0;
        for (size_t g = 0; g < best.lengths.size(); g++) {
            expected += "第" + std::to_string(g + 1) + "段含有" + std::to_string(best.lengths[g]) +
                        "元素. 需要存储位数" + std::to_string(best.widths[g]) + "，元素值：";
            for (int k = 0; k < best.lengths[g]; k++) {
                expected += std::to_string(p[index++]) + " ";
            }
            expected += "\n";
        }
        EXPECT_EQ(captureStdout([&] {
                      Out(m, a.s[static_cast<size_t>(n)], a.l.data(), a.b.data(), p.data());
                  }),
                  expected);
    }
    EXPECT_GT(tiesDecided, 0) << "the generated sequences never exercised the tie rule";
}

TEST(GraySegmentDp, NoSegmentOfALongSequenceExceeds256Values) {
    std::vector<int> blocks;  // 20 blocks of 30 values, 0 and 255 in turn
    for (int block = 0; block < 20; block++) {
        blocks.insert(blocks.end(), 30, block % 2 == 0 ? 0 : 255);
    }
    struct Case {
        const char* what;
        std::vector<int> p;
        std::vector<int> lengths;
        int cost;
    };
    const std::vector<Case> cases = {
        {"256 zeros fill one segment", std::vector<int>(256, 0), {256}, 256 + 11},
        {"257 zeros need a second segment", std::vector<int>(257, 0), {256, 1}, 257 + 2 * 11},
        // Every three-segment split costs the same; the shortest last one
        // that leaves at most two full segments before it is 88.
        {"600 zeros", std::vector<int>(600, 0), {256, 256, 88}, 600 + 3 * 11},
        // More segments than the built-in sequence has values.
        {"20 blocks of 1 and 8 bits", blocks, std::vector<int>(20, 30),
         10 * (30 * 1 + 11) + 10 * (30 * 8 + 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.p.size()) - 1;
        Arrays a(c.p.size());
        captureStdout([&] { Compress(n, c.p.data(), a.s.data(), a.l.data(), a.b.data()); });
        EXPECT_LE(*std::max_element(a.l.begin(), a.l.end()), 256);
        EXPECT_EQ(a.s.back(), c.cost);
        const int m = TraceBack(n, a.l.data(), a.b.data());
        EXPECT_EQ(std::vector<int>(a.l.begin(), a.l.begin() + m), c.lengths);
    }
}

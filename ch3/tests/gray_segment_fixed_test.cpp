// Tests of the fixed-size segmentation: the bit widths, and the groups of at
// most 8 values on lengths around multiples of 8 and on no values at all.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

#define main gray_segment_fixed_main
#include "gray_segment_fixed.cpp"
#undef main

using testsupport::captureStdout;

TEST(GraySegmentFixedBits, GivesTheBitsOfAValue) {
    const int table[][2] = {{0, 1}, {1, 1},   {2, 2},   {3, 2},  {4, 3},
                            {7, 3}, {128, 8}, {255, 8}, {256, 9}};
    for (const auto& row : table) {
        EXPECT_EQ(calculateBits(row[0]), row[1]) << "value " << row[0];
    }
}

TEST(GraySegmentFixed, CutsGroupsOfAtMost8Values) {
    // Value k at position k: the groups hold 0..7 (3 bits), 8..15 (4 bits)
    // and 16 (5 bits). A group of only zeros is 1 bit wide.
    struct Case {
        std::vector<int> p;
        std::vector<int> sizes;
        std::vector<int> bits;
        int total;
    };
    auto upTo = [](int count) {
        std::vector<int> p;
        for (int k = 0; k < count; k++) {
            p.push_back(k);
        }
        return p;
    };
    const std::vector<Case> cases = {
        {upTo(8), {8}, {3}, 3 + 11},
        {upTo(9), {8, 1}, {3, 4}, 3 + 4 + 2 * 11},
        {upTo(16), {8, 8}, {3, 4}, 3 + 4 + 2 * 11},
        {upTo(17), {8, 8, 1}, {3, 4, 5}, 3 + 4 + 5 + 3 * 11},
        {{0, 0, 0}, {3}, {1}, 1 + 11},
        {{}, {}, {}, 0},  // no values, no group
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.p.size());
        SCOPED_TRACE(std::to_string(n) + " values");
        std::vector<int> segmentSizes(c.p.size(), 0);
        std::vector<int> bitLengths(c.p.size(), 0);
        const std::string out =
            captureStdout([&] { compress(n, c.p.data(), segmentSizes.data(), bitLengths.data()); });

        const size_t groups = c.sizes.size();
        EXPECT_EQ(std::vector<int>(segmentSizes.begin(), segmentSizes.begin() + groups), c.sizes);
        EXPECT_EQ(std::vector<int>(bitLengths.begin(), bitLengths.begin() + groups), c.bits);
        std::string expected =
            "最小长度：" + std::to_string(c.total) + "\n共分成：" + std::to_string(groups) + "段\n";
        size_t j = 0;
        for (size_t g = 0; g < groups; g++) {
            expected += "第" + std::to_string(g + 1) + "段含有" + std::to_string(c.sizes[g]) +
                        "元素. 需要存储位数" + std::to_string(c.bits[g]) + "，元素值：";
            for (int k = 0; k < c.sizes[g]; k++) {
                expected += std::to_string(c.p[j++]) + " ";
            }
            expected += "\n";
        }
        EXPECT_EQ(out, expected);
    }
}

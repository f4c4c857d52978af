// Tests of the age comparison on records other than the built-in ones: its
// sign on smaller, equal and larger ages, an age of 0, the library sort
// ordering records by it with the youngest and the oldest at either end, and
// the line printed for a record.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

#define main age_ordering_main
#include "age_ordering.cpp"
#undef main

using testsupport::captureStdout;

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

TEST(AgeOrdering, ComparesTheAgesOfTwoRecords) {
    struct Case {
        int first;
        int second;
        int sign;
    };
    const std::vector<Case> cases = {
        {20, 30, -1}, {30, 20, 1}, {25, 25, 0}, {0, 0, 0}, {0, 1, -1}, {1, 0, 1}, {0, 120, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " against " + std::to_string(c.second));
        const CompareObj first{c.first};
        const CompareObj second{c.second};
        EXPECT_EQ(sign(compare(&first, &second)), c.sign);
    }
}

TEST(AgeOrdering, LibrarySortPutsTheYoungestFirst) {
    struct Case {
        std::vector<int> ages;
        std::vector<int> sorted;
    };
    const std::vector<Case> cases = {
        {{20, 30, 25}, {20, 25, 30}},
        {{99, 0, 42, 0, 7}, {0, 0, 7, 42, 99}},  // the oldest first, the youngest twice
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {{1, 2, 3}, {1, 2, 3}},
        {{8}, {8}},
    };
    for (const Case& c : cases) {
        std::vector<CompareObj> objs;
        for (int age : c.ages) {
            objs.push_back({age});
        }
        qsort(objs.data(), objs.size(), sizeof(CompareObj), compare);
        std::vector<int> ages;
        for (const CompareObj& obj : objs) {
            ages.push_back(obj.age);
        }
        EXPECT_EQ(ages, c.sorted);
    }
}

TEST(AgeOrdering, PrintsTheAgeOfARecord) {
    EXPECT_EQ(captureStdout([] { printObj({0}); }), "我的年龄：0\n");
    EXPECT_EQ(captureStdout([] { printObj({118}); }), "我的年龄：118\n");
}

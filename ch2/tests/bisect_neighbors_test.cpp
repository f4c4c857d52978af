// Tests of the binary search with neighbours on arrays other than the
// built-in one: Search against std::lower_bound and std::upper_bound, and
// every kind of report.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

#define main bisect_neighbors_main
#include "bisect_neighbors.cpp"
#undef main

using testsupport::captureStdout;

namespace {

struct Positions {
    int i;
    int j;
};

Positions searchFor(const std::vector<int>& a, int x) {
    Positions found = {-2, -2};  // Search must overwrite both
    Search(a.data(), static_cast<int>(a.size()), x, &found.i, &found.j);
    return found;
}

// The positions by the standard library: a present value's run is
// [lower_bound, upper_bound); an absent value's neighbours stand just before
// and at its lower bound.
Positions referenceFor(const std::vector<int>& a, int x) {
    const int n = static_cast<int>(a.size());
    const int lower = static_cast<int>(std::lower_bound(a.begin(), a.end(), x) - a.begin());
    const int upper = static_cast<int>(std::upper_bound(a.begin(), a.end(), x) - a.begin());
    if (lower < upper) {
        return {lower, upper - 1};
    }
    return {lower - 1, lower < n ? lower : -1};
}

std::string reportFor(const std::vector<int>& a, int x) {
    Positions found = searchFor(a, x);
    return captureStdout([&] { report(a.data(), x, found.i, found.j); });
}

}  // namespace

TEST(BisectNeighbors, SearchAgreesWithLowerAndUpperBound) {
    std::mt19937 rng(608);
    std::vector<std::vector<int>> arrays = {{}, {5}, {5, 5, 5}, {1, 5, 5, 7}};
    for (int size = 1; size <= 40; size++) {
        for (int spread : {1, 3, 50}) {
            std::vector<int> a = testsupport::randomInts(rng, size, -spread, spread);
            std::sort(a.begin(), a.end());
            arrays.push_back(a);
        }
    }
    for (const std::vector<int>& a : arrays) {
        const int smallest = a.empty() ? 0 : a.front();
        const int largest = a.empty() ? 0 : a.back();
        for (int x = smallest - 1; x <= largest + 1; x++) {
            SCOPED_TRACE("x = " + std::to_string(x) + " in " + std::to_string(a.size()) +
                         " elements from " + std::to_string(smallest));
            Positions want = referenceFor(a, x);
            Positions got = searchFor(a, x);
            EXPECT_EQ(got.i, want.i);
            EXPECT_EQ(got.j, want.j);
        }
    }
}

TEST(BisectNeighbors, ReportsEveryOutcome) {
    const std::vector<int> builtIn = {2, 4, 6, 8, 9, 10, 12, 13};
    struct Case {
        std::vector<int> a;
        int x;
        const char* lines;
    };
    const std::vector<Case> cases = {
        {builtIn, 8, "目标元素8位于3\n"},
        {builtIn, 2, "目标元素2位于0\n"},
        {builtIn, 13, "目标元素13位于7\n"},
        {builtIn, 11, "未找到目标元素11的值\n小于11的最大元素位置5\n大于11的最小元素位置6\n"},
        {builtIn, 1, "未找到目标元素1的值\n小于1的最大元素位置-1\n大于1的最小元素位置0\n"},
        {builtIn, 14, "未找到目标元素14的值\n小于14的最大元素位置7\n大于14的最小元素位置-1\n"},
        {{}, 7, "未找到7的信息\n"},
        {{1, 5, 5, 7}, 5, "目标元素5位于1至2\n"},
        {{5, 5, 5}, 5, "目标元素5位于0至2\n"},
        // The neighbours of 6 are 2 and 3, the same positions as the run of 5.
        {{1, 5, 5, 7}, 6, "未找到目标元素6的值\n小于6的最大元素位置2\n大于6的最小元素位置3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(reportFor(c.a, c.x), c.lines);
    }
}

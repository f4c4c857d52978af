// Tests of the binary search with neighbours on arrays other than the
// built-in one: Search against std::lower_bound and std::upper_bound, every
// kind of report, no element read outside the array, and the elements a
// search probes, listed by a traced copy of the program
// (bisect_neighbors_probes.cpp).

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

// Each case's array stands in a buffer between an element before it and one
// after it, both equal to the key, so that a search or a report that reads
// outside the array gets a wrong answer (a read the sanitizer cannot see).
TEST(BisectNeighbors, NeverReadsTheElementsJustOutsideTheArray) {
    struct Case {
        const char* what;
        std::vector<int> a;
        int x;
        Positions found;
        const char* lines;
    };
    const std::vector<Case> cases = {
        {"a run that starts at position 0", {2, 4, 6}, 2, {0, 0}, "目标元素2位于0\n"},
        {"a longer run at position 0", {2, 2, 4}, 2, {0, 1}, "目标元素2位于0至1\n"},
        {"a run that ends at the last position", {2, 4, 6}, 6, {2, 2}, "目标元素6位于2\n"},
        {"a key below every element",
         {2, 4, 6},
         1,
         {-1, 0},
         "未找到目标元素1的值\n小于1的最大元素位置-1\n大于1的最小元素位置0\n"},
        {"a key above every element",
         {2, 4, 6},
         7,
         {2, -1},
         "未找到目标元素7的值\n小于7的最大元素位置2\n大于7的最小元素位置-1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> buffer = {c.x};
        buffer.insert(buffer.end(), c.a.begin(), c.a.end());
        buffer.push_back(c.x);
        const int* a = buffer.data() + 1;
        const int n = static_cast<int>(c.a.size());
        Positions got = {-2, -2};
        Search(a, n, c.x, &got.i, &got.j);
        EXPECT_EQ(got.i, c.found.i);
        EXPECT_EQ(got.j, c.found.j);
        EXPECT_EQ(captureStdout([&] { report(a, c.x, got.i, got.j); }), c.lines);
    }
}

// In bisect_neighbors_probes.cpp: the elements a search of a traced copy of
// the program compares with x.
std::vector<int> bisectProbes(const int a[], int n, int x);

// Halving the range, a search of 2^20 elements for an absent key probes at
// most 21 of them, whichever way it goes. The elements lie far above every
// position, so no comparison of positions is taken for a probe.
TEST(BisectNeighbors, ProbesAtMost21OfTwoTo20Elements) {
    const int n = 1 << 20;
    const int base = 100000000;
    std::vector<int> a(static_cast<size_t>(n));
    for (int k = 0; k < n; k++) {
        a[static_cast<size_t>(k)] = base + 3 * k;
    }
    const struct {
        const char* what;
        int x;
    } cases[] = {
        {"above the last element", base + 3 * n},
        {"below the first element", base - 1},
        {"between two elements", base + 3 * 500000 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> probes = bisectProbes(a.data(), n, c.x);
        EXPECT_GE(probes.size(), 20U);
        EXPECT_LE(probes.size(), 21U);
        for (int probe : probes) {
            EXPECT_TRUE(probe >= base && (probe - base) % 3 == 0) << probe << " is no element";
        }
    }
}

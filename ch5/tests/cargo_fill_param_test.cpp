// Tests of the container loading with the remaining weight passed down: the
// best load and the reported choice against a brute force. The version with
// the remaining weight in a file-scope variable is checked on the same
// instances against the same answer, so the two agree on every one.

#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#define main cargo_fill_param_main
#include "cargo_fill_param.cpp"
#undef main

#include "tests/cargo_loading_cases.h"

namespace {

// Runs the search on one instance, from the state the program starts in (all
// zero), set up as main sets it up.
cargo::Loading load(const cargo::Instance& instance) {
    n = static_cast<int>(instance.boxes.size());
    C1 = instance.capacity;
    currWeight = 0;
    bestWeight = 0;
    std::fill(std::begin(boxArr), std::end(boxArr), 0);
    std::fill(std::begin(x), std::end(x), 0);
    std::fill(std::begin(bestx), std::end(bestx), 0);
    int totalWeight = 0;
    for (int i = 0; i < n; i++) {
        boxArr[i] = instance.boxes[static_cast<size_t>(i)];
        totalWeight += boxArr[i];
    }
    backtrace(0, totalWeight);
    EXPECT_EQ(currWeight, 0);  // every level undoes its change
    return {bestWeight, std::vector<int>(bestx, bestx + n)};
}

}  // namespace

TEST(CargoFillParam, KnownCases) {
    cargo::expectKnownCases(load);
}

TEST(CargoFillParam, FindsTheFirstBestLoadOfEveryGeneratedInstance) {
    cargo::expectFirstBestLoadings(load);
}

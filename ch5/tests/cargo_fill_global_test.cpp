// Tests of the container loading with the remaining weight in a file-scope
// variable: the best load and the reported choice against a brute force,
// and the shared weights left as they were found; 100 boxes, the limit of
// the arrays; slots past the last box neither read nor written; the number
// of calls on the built-in instance, counted in the benchmarks' instrumented
// copy of the program. The version that passes the remaining weight down is
// checked on the same instances against the same answer, so the two agree
// on every one.

#include <vector>

#include <gtest/gtest.h>

#define main cargo_fill_global_main
#include "cargo_fill_global.cpp"
#undef main

#include "tests/cargo_loading_cases.h"

namespace {

// Runs the search on one instance, set up as main sets it up, from the state
// the program starts in (all zero) in the slots of the boxes and with the
// stale values in every slot past them.
cargo::Loading search(const cargo::Instance& instance, cargo::Stale stale) {
    const CargoState state{n, boxArr, C1, currWeight, bestWeight, x, bestx};
    cargo::fillEverySlot(state, stale);
    leftWeight = loadCargo(state, instance.boxes, instance.capacity);
    const int total = leftWeight;
    backtrace(0);
    // Every level undoes its changes to the shared weights.
    EXPECT_EQ(currWeight, 0);
    EXPECT_EQ(leftWeight, total);
    cargo::expectSlotsPastTheBoxesUntouched(state, stale);
    return {bestWeight, std::vector<int>(bestx, bestx + n)};
}

cargo::Loading load(const cargo::Instance& instance) {
    return search(instance, cargo::Stale{});
}

}  // namespace

TEST(CargoFillGlobal, KnownCases) {
    cargo::expectKnownCases(load);
}

TEST(CargoFillGlobal, FindsTheFirstBestLoadOfEveryGeneratedInstance) {
    cargo::expectFirstBestLoadings(load);
}

TEST(CargoFillGlobal, SlotsPastTheLastBoxAreNeverRead) {
    cargo::expectStaleSlotsIgnored(search);
}

TEST(CargoFillGlobal, HundredBoxesTheLimitOfTheArrays) {
    const cargo::KnownCase largest = cargo::largestInstance();
    EXPECT_EQ(load(largest.instance), largest.expected);
}

TEST(CargoFillGlobal, BuiltInInstanceEntersBacktrace8Times) {
    EXPECT_EQ(cargoFillGlobalCalls({4, 5, 6}, 10), 8);
}

// Tests of the container loading with the remaining weight passed down: the
// best load and the reported choice against a brute force; 100 boxes, the
// limit of the arrays; slots past the last box neither read nor written; the
// number of calls on the built-in instance, counted in the benchmarks'
// instrumented copy of the program. The version with the remaining weight
// in a file-scope variable is checked on the same instances against the same
// answer, so the two agree on every one.

#include <vector>

#include <gtest/gtest.h>

#define main cargo_fill_param_main
#include "cargo_fill_param.cpp"
#undef main

#include "tests/cargo_loading_cases.h"

namespace {

// Runs the search on one instance, set up as main sets it up, from the state
// the program starts in (all zero) in the slots of the boxes and with the
// stale values in every slot past them.
cargo::Loading search(const cargo::Instance& instance, cargo::Stale stale) {
    const CargoState state{n, boxArr, C1, currWeight, bestWeight, x, bestx};
    cargo::fillEverySlot(state, stale);
    backtrace(0, loadCargo(state, instance.boxes, instance.capacity));
    EXPECT_EQ(currWeight, 0);  // every level undoes its change
    cargo::expectSlotsPastTheBoxesUntouched(state, stale);
    return {bestWeight, std::vector<int>(bestx, bestx + n)};
}

cargo::Loading load(const cargo::Instance& instance) {
    return search(instance, cargo::Stale{});
}

}  // namespace

TEST(CargoFillParam, KnownCases) {
    cargo::expectKnownCases(load);
}

TEST(CargoFillParam, FindsTheFirstBestLoadOfEveryGeneratedInstance) {
    cargo::expectFirstBestLoadings(load);
}

TEST(CargoFillParam, SlotsPastTheLastBoxAreNeverRead) {
    cargo::expectStaleSlotsIgnored(search);
}

TEST(CargoFillParam, HundredBoxesTheLimitOfTheArrays) {
    const cargo::KnownCase largest = cargo::largestInstance();
    EXPECT_EQ(load(largest.instance), largest.expected);
}

TEST(CargoFillParam, BuiltInInstanceEntersBacktrace10Times) {
    EXPECT_EQ(cargoFillParamCalls({4, 5, 6}, 10), 10);
}

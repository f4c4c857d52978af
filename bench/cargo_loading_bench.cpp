// The two container-loading searches on the same generated instances of 4
// to 28 boxes: the time of a whole search and, as the counter "calls", how
// many times it enters backtrace. Passing the remaining weight down prunes
// at the entry of a level instead of before the exclude branch.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "cargo_loading.h"

namespace timed_global {
#define main cargo_fill_global_main
#include "ch5/cargo_fill_global.cpp"
#undef main
}  // namespace timed_global

namespace timed_param {
#define main cargo_fill_param_main
#include "ch5/cargo_fill_param.cpp"
#undef main
}  // namespace timed_param

namespace {

void sharedRemainingWeight(benchmark::State& state) {
    using namespace timed_global;
    const std::vector<int> boxes = cargoBoxes(static_cast<int>(state.range(0)));
    const int capacity = cargoCapacity(boxes);
    for (auto _ : state) {
        leftWeight = loadCargo({n, boxArr, C1, currWeight, bestWeight, x, bestx}, boxes, capacity);
        backtrace(0);
        benchmark::DoNotOptimize(bestWeight);
    }
    state.counters["calls"] = static_cast<double>(cargoFillGlobalCalls(boxes, capacity));
}

void remainingWeightPassedDown(benchmark::State& state) {
    using namespace timed_param;
    const std::vector<int> boxes = cargoBoxes(static_cast<int>(state.range(0)));
    const int capacity = cargoCapacity(boxes);
    for (auto _ : state) {
        int total = loadCargo({n, boxArr, C1, currWeight, bestWeight, x, bestx}, boxes, capacity);
        backtrace(0, total);
        benchmark::DoNotOptimize(bestWeight);
    }
    state.counters["calls"] = static_cast<double>(cargoFillParamCalls(boxes, capacity));
}

}  // namespace

BENCHMARK(sharedRemainingWeight)
    ->Name("Container loading (boxes)/cargo_fill_global")
    ->DenseRange(4, 28, 4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(remainingWeightPassedDown)
    ->Name("Container loading (boxes)/cargo_fill_param")
    ->DenseRange(4, 28, 4)
    ->Unit(benchmark::kMicrosecond);

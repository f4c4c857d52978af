// The recursive and the iterative n-queens searches of queens_two_ways on
// boards of 4 to 12, their printing discarded. Both visit the same
// placements; the recursive one also prints a trace line for each.

#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#define main queens_two_ways_main
#include "ch5/queens_two_ways.cpp"
#undef main

namespace {

void recursive(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> x(static_cast<size_t>(n) + 1);
    int saved = benchsupport::discardStdout();
    for (auto _ : state) {
        nQueenRec(x.data(), 1, n);
    }
    benchsupport::restoreStdout(saved);
}

void iterative(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> x(static_cast<size_t>(n) + 1);
    int saved = benchsupport::discardStdout();
    for (auto _ : state) {
        nQNoRec(x.data(), n);
    }
    benchsupport::restoreStdout(saved);
}

}  // namespace

BENCHMARK(recursive)
    ->Name("N-queens (board size)/recursive, with trace")
    ->DenseRange(4, 12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(iterative)
    ->Name("N-queens (board size)/iterative")
    ->DenseRange(4, 12)
    ->Unit(benchmark::kMicrosecond);

// What ./compare --trace costs: the knapsack tool run on 4 to 10 items,
// once plainly and once with the backtracking search traced under gdb (the
// JSON form, to /dev/null). The counters give the steps of the trace and
// traced steps per second of wall-clock time, gdb's start included.
//
// Method: the tool runs as a real process, as a user runs it; the instance
// is generated with a fixed seed, and weights and values close to each other
// make the search visit a few hundred nodes at ten items.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

std::string instanceFile(int items) {
    std::vector<int> weights = benchsupport::randomInts(20, items, 5, 14);
    std::string path = std::string(P_tmpdir) + "/compare_trace_bench_" + std::to_string(getpid()) +
                       "_" + std::to_string(items) + ".txt";
    FILE* file = fopen(path.c_str(), "w");
    if (file == nullptr) {
        return "";
    }
    int capacity = 0;
    for (int weight : weights) {
        capacity += weight;
    }
    fprintf(file, "%d\n", capacity / 2);
    for (int weight : weights) {
        fprintf(file, "%d %d\n", weight, weight + weight / 2 + 3);
    }
    fclose(file);
    return path;
}

// Runs the tool and returns what it wrote to standard output.
std::string runTool(const std::vector<std::string>& arguments) {
    std::string text;
    benchsupport::runProcess(std::string(COMPARE_BIN) + "/compare_knapsack", arguments, &text);
    return text;
}

void run(benchmark::State& state, bool traced) {
    const int items = static_cast<int>(state.range(0));
    std::string path = instanceFile(items);
    std::vector<std::string> arguments = {path, "--no-times"};
    if (traced) {
        arguments.insert(arguments.end(),
                         {"--trace", "knapsack_backtrack", "--trace-format", "json"});
    }
    long long steps = 0;
    for (auto _ : state) {
        std::string out = runTool(arguments);
        size_t at = out.find("\"total\": ");
        steps = at == std::string::npos ? 0 : atoll(out.c_str() + at + 9);
    }
    unlink(path.c_str());
    if (traced) {
        state.counters["steps"] = static_cast<double>(steps);
        state.counters["steps_per_second"] = benchmark::Counter(
            static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate);
    }
}

void plain(benchmark::State& state) {
    run(state, false);
}

void traced(benchmark::State& state) {
    run(state, true);
}

}  // namespace

BENCHMARK(plain)
    ->Name("compare knapsack (items)/no trace")
    ->DenseRange(4, 10, 2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(traced)
    ->Name("compare knapsack (items)/knapsack_backtrack traced")
    ->DenseRange(4, 10, 2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What ./compare --trace costs: the knapsack tool run on 4 to 10 items,
// once plainly and once with the backtracking search traced under gdb (the
// JSON form, to /dev/null); a quicksort of sorted N traced, whose recursion
// goes N calls deep, for N from 10 to 2000, to show whether a step costs
// more deeper down; the block product of order 16; and a learner's queens
// file traced on boards of 6 to 8 (--trace FILE). The counters give
// the steps of the trace, traced steps per second of wall-clock time with
// gdb's start and the table's runs, and steps per second after them: the
// time of the same tool tracing a one-step instance taken off.
//
// Method: the tool runs as a real process, as a user runs it; the instance
// is generated with a fixed seed, and weights and values close to each other
// make the search visit a few hundred nodes at ten items.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

// The knapsack instance of so many items.
std::string knapsackText(int items) {
    std::vector<int> weights = benchsupport::randomInts(20, items, 5, 14);
    int capacity = 0;
    for (int weight : weights) {
        capacity += weight;
    }
    std::string text = std::to_string(capacity / 2) + "\n";
    for (int weight : weights) {
        text += std::to_string(weight) + " " + std::to_string(weight + weight / 2 + 3) + "\n";
    }
    return text;
}

// An instance written to a temporary file; its path.
std::string textFile(const std::string& name, const std::string& text) {
    std::string path =
        std::string(P_tmpdir) + "/compare_trace_bench_" + std::to_string(getpid()) + "_" + name;
    FILE* file = fopen(path.c_str(), "w");
    if (file == nullptr) {
        return "";
    }
    fputs(text.c_str(), file);
    fclose(file);
    return path;
}

// Runs a problem's tool and returns what it wrote to standard output.
std::string runTool(const std::string& problem, const std::vector<std::string>& arguments) {
    std::string text;
    benchsupport::runProcess(std::string(COMPARE_BIN) + "/compare_" + problem, arguments, &text);
    return text;
}

std::vector<std::string> traceArguments(const std::string& path, const std::string& method) {
    return {path,   "--no-times",    "--trace", method, "--trace-format",
            "json", "--trace-limit", "100000"};
}

// The steps of a JSON trace.
long long stepsOf(const std::string& out) {
    size_t at = out.find("\"total\": ");
    return at == std::string::npos ? 0 : atoll(out.c_str() + at + 9);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The wall-clock time of the tool tracing a one-step instance: its start,
// the table's runs and gdb's start, the least of three.
double startSeconds(const std::string& problem, const std::string& method,
                    const std::string& oneStep) {
    std::string path = textFile("start.txt", oneStep);
    double least = 1e9;
    for (int k = 0; k < 3; k++) {
        auto start = std::chrono::steady_clock::now();
        runTool(problem, traceArguments(path, method));
        least = std::min(least, secondsSince(start));
    }
    unlink(path.c_str());
    return least;
}

// Traces method on the instance text, and counts its steps per second with
// the start and after it.
void traceRun(benchmark::State& state, const std::string& problem, const std::string& method,
              const std::string& text, const std::string& oneStep) {
    double start = startSeconds(problem, method, oneStep);
    std::string path = textFile("instance.txt", text);
    long long steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto began = std::chrono::steady_clock::now();
        steps = stepsOf(runTool(problem, traceArguments(path, method)));
        seconds += secondsSince(began);
    }
    unlink(path.c_str());
    double each = seconds / static_cast<double>(state.iterations());
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["steps_per_second"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate);
    // Within the noise of the start (a few steps), no rate after it.
    if (each > start) {
        state.counters["steps_per_second_after_start"] =
            static_cast<double>(steps) / (each - start);
    }
    state.counters["start_seconds"] = start;
}

void plain(benchmark::State& state) {
    std::string path = textFile("plain.txt", knapsackText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        runTool("knapsack", {path, "--no-times"});
    }
    unlink(path.c_str());
}

void traced(benchmark::State& state) {
    // One item that does not fit: the search's root and its one leaf.
    traceRun(state, "knapsack", "knapsack_backtrack",
             knapsackText(static_cast<int>(state.range(0))), "1\n2 3\n");
}

void sortedQuicksort(benchmark::State& state) {
    traceRun(state, "sort", "quicksort_mark_scan",
             "sorted " + std::to_string(state.range(0)) + "\n", "sorted 2\n");
}

// The same stops as the quicksort's trace, under gdb with a breakpoint that
// reads nothing (gdb_stop_floor.py): what the stops alone cost, gdb's
// start taken off as for the traces. The trace build writes its outcome to
// a descriptor of its own: the benchmark's are closed for it.
int lineOf(const std::string& path, const std::string& pattern) {
    FILE* file = fopen(path.c_str(), "r");
    char line[4096];
    int number = 0;
    int found = 0;
    while (file != nullptr && found == 0 && fgets(line, sizeof line, file) != nullptr) {
        number++;
        found = strstr(line, pattern.c_str()) != nullptr ? number : 0;
    }
    if (file != nullptr) {
        fclose(file);
    }
    return found;
}

long long floorRun(const std::string& instance, const std::string& where) {
    std::string out;
    std::string command = "FLOOR_WHERE='" + where +
                          "' gdb -nx -batch -q -x '" BENCH_SOURCE
                          "/gdb_stop_floor.py' --args '" COMPARE_BIN
                          "/compare_sort_trace' --work-of 2 < '" +
                          instance + "' 2>/dev/null 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-";
    benchsupport::runProcess("/bin/sh", {"-c", command}, &out);
    size_t at = out.rfind("stops ");
    return at == std::string::npos ? 0 : atoll(out.c_str() + at + 6);
}

void sortedFloor(benchmark::State& state) {
    std::string source = std::string(COMPARE_SOURCE) + "/ch2/quicksort_mark_scan.cpp";
    std::string where = "-source " + source + " -line " +
                        std::to_string(lineOf(source, "quickSort(arr, low, index - 1);"));
    std::string small = textFile("floor_start.txt", "sorted 2\n");
    double start = 1e9;
    for (int k = 0; k < 3; k++) {
        auto began = std::chrono::steady_clock::now();
        floorRun(small, where);
        start = std::min(start, secondsSince(began));
    }
    unlink(small.c_str());
    std::string path = textFile("floor.txt", "sorted " + std::to_string(state.range(0)) + "\n");
    long long stops = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto began = std::chrono::steady_clock::now();
        stops = floorRun(path, where);
        seconds += secondsSince(began);
    }
    unlink(path.c_str());
    double each = seconds / static_cast<double>(state.iterations());
    state.counters["steps"] = static_cast<double>(stops);
    if (each > start) {
        state.counters["steps_per_second_after_start"] =
            static_cast<double>(stops) / (each - start);
    }
    state.counters["start_seconds"] = start;
}

void blockProduct(benchmark::State& state) {
    std::string text;
    FILE* file = fopen(COMPARE_INSTANCES "/matrix-16.txt", "r");
    if (file != nullptr) {
        for (int c = fgetc(file); c != EOF; c = fgetc(file)) {
            text += static_cast<char>(c);
        }
        fclose(file);
    }
    traceRun(state, "matrix", "strassen_blocks", text, "2\n1 2\n3 4\n5 6\n7 8\n");
}

// A learner's file traced (--trace FILE): the right queens file of
// problems/yours, whose every call is two stops (its entry and its return)
// and whose calls read the board, a record of five vectors; its start
// (gdb's, the table's runs and the runs the trace is checked against) from
// the board of 1.
void learnerQueens(benchmark::State& state) {
    traceRun(state, "queens", COMPARE_SOURCE "/problems/yours/queens-right.cpp",
             std::to_string(state.range(0)) + "\n", "1\n");
}

// The lists sorted: the recursion as deep as 10, 100, 1000 and 2000 calls.
void sortedSizes(benchmark::internal::Benchmark* benchmark) {
    for (int size : {10, 100, 1000, 2000}) {
        benchmark->Arg(size);
    }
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
BENCHMARK(sortedQuicksort)
    ->Name("compare trace, a quicksort of sorted N, N calls deep (N)/quicksort_mark_scan traced")
    ->Apply(sortedSizes)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sortedFloor)
    ->Name("compare trace, a quicksort of sorted N, N calls deep (N)/the same stops, nothing read")
    ->Apply(sortedSizes)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(learnerQueens)
    ->Name("compare trace, a learner's queens file (board)/queens-right.cpp traced")
    ->DenseRange(6, 8, 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(blockProduct)
    ->Name("compare trace, the block product (order)/strassen_blocks traced")
    ->Arg(16)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

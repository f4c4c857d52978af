// What a hunt's candidate costs: ./compare PROBLEM --hunt METHOD on an
// exact method that never misses, so that the hunt runs its whole budget,
// against the yardstick (compare_hunt_yardstick.cpp), the same candidates
// in the same order made, written, read back and run with the reference in
// a plain loop in one process. The time per run is the hunt's processor
// time per candidate; the counters give the hunt's candidates a second,
// the yardstick's, and their ratio (yardstick against hunt: how many times
// the hunt's own way of running a method costs).
//
// Where bench/run has built the hunt's tools as they were before the hunt
// was made faster (COMPARE_HUNT_BEFORE, the folder of those tools), the same
// hunt of theirs runs too, right before today's, and the counters give its
// candidates a second and the speedup, today's against it.
//
// Method: each runs as a real process, and each one's processor time is
// what it and its children used (getrusage of the reaped children, taken
// before and after), so that the time the hunt's children take is counted
// and the machine's other load is not. The yardstick runs as many
// candidates as the hunt tried, right after it.

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

double childrenSeconds() {
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor seconds of one run of program, and its exit status.
double processorSecondsOf(const std::string& program, const std::vector<std::string>& arguments,
                          std::string* out, int& status) {
    double before = childrenSeconds();
    status = benchsupport::runProcess(program, arguments, out);
    return childrenSeconds() - before;
}

// "tried 12345 instances" in the hunt's report; -1 where it is missing.
long triedIn(const std::string& report) {
    const std::string mark = "tried ";
    size_t at = report.find(mark);
    return at == std::string::npos ? -1 : std::stol(report.substr(at + mark.size()));
}

// One hunt by the tool: the candidates it tried and its processor seconds;
// false where it failed, found a miss or tried nothing.
bool huntBy(const std::string& tool, const std::vector<std::string>& arguments, long& tried,
            double& seconds) {
    std::string report;
    int status = 0;
    seconds = processorSecondsOf(tool, arguments, &report, status);
    tried = triedIn(report);
    return status == 0 && tried > 0;
}

void hunt(benchmark::State& state, const std::string& problem, const std::string& method) {
    const std::string tool = std::string(COMPARE_BIN) + "/compare_" + problem;
    const std::string yardstick = std::string(BENCH_BIN) + "/compare_hunt_yardstick_" + problem;
    const char* beforeFolder = std::getenv("COMPARE_HUNT_BEFORE");
    const std::vector<std::string> arguments = {"--hunt", method, "--budget", "2", "--no-times"};
    double huntRate = 0;
    double yardstickRate = 0;
    double beforeRate = 0;
    for (auto _ : state) {
        long tried = 0;
        double seconds = 0;
        if (beforeFolder != nullptr && *beforeFolder != 0) {
            if (!huntBy(std::string(beforeFolder) + "/compare_" + problem, arguments, tried,
                        seconds)) {
                state.SkipWithError(("the hunt before, of " + method + ", failed").c_str());
                return;
            }
            beforeRate = static_cast<double>(tried) / seconds;
        }
        double huntSeconds = 0;
        if (!huntBy(tool, arguments, tried, huntSeconds)) {
            state.SkipWithError(
                ("the hunt of " + method + " found a miss or tried nothing").c_str());
            return;
        }
        int status = 0;
        double yardstickSeconds =
            processorSecondsOf(yardstick, {method, std::to_string(tried)}, nullptr, status);
        if (status != 0) {
            state.SkipWithError("the yardstick failed");
            return;
        }
        state.SetIterationTime(huntSeconds / static_cast<double>(tried));
        huntRate = static_cast<double>(tried) / huntSeconds;
        yardstickRate = static_cast<double>(tried) / yardstickSeconds;
    }
    state.counters["hunt_per_second"] = huntRate;
    state.counters["yardstick_per_second"] = yardstickRate;
    state.counters["ratio"] = yardstickRate / huntRate;
    if (beforeRate > 0) {
        state.counters["before_per_second"] = beforeRate;
        state.counters["speedup"] = huntRate / beforeRate;
    }
}

void registerHunts() {
    const std::vector<std::pair<std::string, std::string>> hunts = {
        {"knapsack", "knapsack_dp_table"},
        {"sort", "quicksort_two_pointer"},
        {"search", "bisect_neighbors"},
        {"cargo", "cargo_fill_global"},
    };
    for (const auto& [problem, method] : hunts) {
        benchmark::RegisterBenchmark(
            ("The hunt's candidates against a plain loop of the same work/compare " + problem +
             " --hunt " + method)
                .c_str(),
            hunt, problem, method)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMicrosecond);
    }
}

const int registered = (registerHunts(), 0);

}  // namespace

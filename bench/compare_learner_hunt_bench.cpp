// The hunt of a learner's file against the hunt of the course method it
// imitates, in the same run: the candidates a second of each, and their
// ratio (the course method's rate against the learner's file's).
//
// Method: real processes, as a user runs them: ./compare PROBLEM --hunt
// METHOD --budget 2 --no-times, once for the course's exact method and
// once for the right learner's file of problems/yours, which misses no
// instance either, so that both hunts spend their whole budget; each says
// how many instances it tried. The two hunts of an iteration run one after
// the other, the course's first in every other iteration. The learner's
// file is compiled before the timed runs (the cache keeps it).

#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

constexpr double BUDGET = 2;

// The instances a hunt tried in its budget; -1 when it found one or failed.
long long tried(const std::string& problem, const std::string& method) {
    std::string out;
    char budget[16];
    snprintf(budget, sizeof budget, "%g", BUDGET);
    int status =
        benchsupport::runProcess(std::string(COMPARE_BIN) + "/compare_" + problem,
                                 {"--hunt", method, "--budget", budget, "--no-times"}, &out);
    long long count = -1;
    size_t at = out.find("no instance found: tried ");
    if (status != 0 || at == std::string::npos ||
        sscanf(out.c_str() + at, "no instance found: tried %lld", &count) != 1) {
        return -1;
    }
    return count;
}

void learnerHunt(benchmark::State& state, const std::string& problem, const std::string& course,
                 const std::string& file) {
    const std::string learner = std::string(COURSE_SOURCE_DIR) + "/problems/yours/" + file;
    if (tried(problem, learner) < 0) {
        state.SkipWithError(("the hunt of " + file + " failed or found a miss").c_str());
        return;
    }
    long long courseTried = 0;
    long long learnerTried = 0;
    int iteration = 0;
    for (auto _ : state) {
        long long first = 0;
        long long second = 0;
        if (iteration++ % 2 == 0) {
            first = tried(problem, course);
            second = tried(problem, learner);
        } else {
            second = tried(problem, learner);
            first = tried(problem, course);
        }
        if (first < 0 || second < 0) {
            state.SkipWithError("a timed hunt failed or found a miss");
            return;
        }
        courseTried += first;
        learnerTried += second;
        state.SetIterationTime(2 * BUDGET);
    }
    double seconds = BUDGET * iteration;
    state.counters["course_per_second"] = static_cast<double>(courseTried) / seconds;
    state.counters["learner_per_second"] = static_cast<double>(learnerTried) / seconds;
    state.counters["ratio"] =
        learnerTried > 0 ? static_cast<double>(courseTried) / static_cast<double>(learnerTried) : 0;
}

// A table of its own: a case for each problem, named after the two hunts.
const bool registered = [] {
    struct Case {
        const char* problem;
        const char* course;
        const char* file;
    };
    for (const Case& one : {Case{"knapsack", "knapsack_dp_table", "knapsack-right.cpp"},
                            Case{"multiply", "decimal_string_product", "multiply-right.cpp"}}) {
        std::string name =
            std::string("The hunt of a learner's file against the course method it imitates/") +
            "compare " + one.problem + " --hunt " + one.course + " against --hunt " + one.file;
        benchmark::RegisterBenchmark(name.c_str(), learnerHunt, std::string(one.problem),
                                     std::string(one.course), std::string(one.file))
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace

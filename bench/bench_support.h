// What the benchmarks share: silencing the programs' printing while they are
// timed, reproducible generated inputs, and the growth each file claims for
// its methods, which the report draws as reference lines.
#pragma once

#include <cstdio>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include "random_cases.h"

namespace benchsupport {

// Sends standard output to /dev/null until restoreStdout; returns what
// restoreStdout needs.
inline int discardStdout() {
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(devNull);
    return saved;
}

inline void restoreStdout(int saved) {
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

// count values drawn uniformly from low to high, the same for the same seed.
inline std::vector<int> randomInts(unsigned seed, int count, int low, int high) {
    std::mt19937 rng(seed);
    return testsupport::randomInts(rng, count, low, high);
}

// Records, in the context of this program's results, the costs to draw as
// dashed reference lines in each of its panels: a comma-separated list of
// "n", "n log n", "n^2" and "n^3". Call it once, from a namespace-scope
// initializer, before main runs the benchmarks.
inline bool referenceSlopes(const char* slopes) {
    benchmark::AddCustomContext("reference_slopes", slopes);
    return true;
}

}  // namespace benchsupport

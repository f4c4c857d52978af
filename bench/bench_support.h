// What the benchmarks share: silencing the programs' printing while they are
// timed, and reproducible generated inputs (the container-loading tests use
// them too, so nothing here needs Google Benchmark).
#pragma once

#include <cstdio>
#include <random>
#include <vector>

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

}  // namespace benchsupport

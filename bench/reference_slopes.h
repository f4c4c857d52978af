// The growth each benchmark file claims for its methods, which the report
// draws as reference lines.
#pragma once

#include <benchmark/benchmark.h>

namespace benchsupport {

// Records, in the context of this program's results, the costs to draw as
// dashed reference lines in each of its panels: a comma-separated list of
// "n", "n log n", "n^2" and "n^3". Call it once, from a namespace-scope
// initializer, before main runs the benchmarks.
inline bool referenceSlopes(const char* slopes) {
    benchmark::AddCustomContext("reference_slopes", slopes);
    return true;
}

}  // namespace benchsupport

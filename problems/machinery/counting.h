// Which build of a problem's tool this is, and the work figures of the
// counting build.
//
// Method: the tool is built three times from the same source: a plain
// build, optimised as the programs are, gives the answers and the times;
// a build compiled with the compiler's function instrumentation
// (COMPARE_COUNTING) gives the work figures, by counting the entries of one
// watched function (call_count.h); a build unoptimised with debugging
// information (COMPARE_TRACING) runs under the debugger for the traces.
// Only a problem's own file includes this header: its meaning depends on
// the build, the library's does not.

#pragma once

#include "call_count.h"

namespace compare {

// True in the build that counts calls; the plain build's figures of work
// are not used.
#ifdef COMPARE_COUNTING
constexpr bool counting = true;
#else
constexpr bool counting = false;
#endif

// True in the build that runs under the debugger for traces.
#ifdef COMPARE_TRACING
constexpr bool tracing = true;
#else
constexpr bool tracing = false;
#endif

// The plain build: neither of the other two.
constexpr bool plainBuild = !counting && !tracing;

// Starts counting the entries of function (in the counting build).
template <typename Function>
inline void watch(Function* function) {
    if (counting) {
        testsupport::watchCalls(function);
    }
}

// The entries of the watched function since watch().
inline long long calls() {
    return counting ? testsupport::watchedCalls() : 0;
}

// How deep the watched function's recursion went since watch(): the most
// of its calls open at once (0 outside the counting build).
inline long long deepest() {
    return counting ? testsupport::watchedDeepest() : 0;
}

}  // namespace compare

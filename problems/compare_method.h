// A method of a problem and what one run of it found: the answer, how it
// compares with the reference, and a work figure.
//
// Method: a problem lists its methods, each a function that runs one
// program's own functions from a fresh start on the instance. The tool is
// built twice from the same source: a plain build, optimised as the
// programs are, gives the answers and the times; a build compiled with the
// compiler's function instrumentation (COMPARE_COUNTING) gives the work
// figures, by counting the entries of one watched function (call_count.h).
//
// Cost: nothing beyond the method's own.

#pragma once

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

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

struct Outcome {
    std::string answer;   // what the method found, in a few words
    std::string verdict;  // how that compares with the reference
    // False when the method missed the reference: a failure for an exact
    // method; for a heuristic (falling short) no failure, but what a hunt
    // looks for.
    bool agrees = true;
    std::string work;  // a work figure such as "27 calls", or empty
};

struct Method {
    std::string name;    // the program whose functions run, e.g. "knapsack_backtrack"
    std::string how;     // the method in a few words
    bool exact = true;   // an exact method must agree with the reference
    std::string notRun;  // when not empty: why the method is not run on this instance
    // Runs the method once from a fresh start. The program's own printing
    // goes to a temporary file, which printed() reads back.
    std::function<Outcome()> run;
};

// What the current method has printed so far, in its first run: the
// child's standard output is a temporary file.
inline std::string printed() {
    fflush(stdout);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = pread(STDOUT_FILENO, buffer, sizeof buffer, static_cast<off_t>(text.size()))) >
           0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// "1 call", "2 calls": a count with its noun.
inline std::string counted(long long count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

inline int countOf(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        count++;
    }
    return count;
}

}  // namespace compare

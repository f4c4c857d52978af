// What differs between the builds of a learner's program, one file each:
// the plain build (variant_plain.cpp) counts nothing and catches a stack
// overflow itself; the counting build (variant_counting.cpp) counts the calls
// of the functions defined in the learner's file, how many of them were
// open at once, and the comparisons of values from a floor up; the
// sanitized build (variant_sanitized.cpp) leaves bad accesses to the
// sanitizers, whose reports it sends to the tool.

#pragma once

#include <cstddef>

namespace compare_driver {

struct Counts {
    long long calls = -1;        // -1: not counted
    long long deepest = 0;       // the most calls of the file's functions open at once
    long long comparisons = -1;  // -1: not counted
};

// The functions of the learner's file, listed in a file the tool wrote
// after linking the counting build (their addresses, after the driver's
// anchor's).
void countFunctionsOf(const char* list);

// Counting one call; floor > 0 counts the comparisons of values of floor
// or more too.
void startCounting(int floor);
Counts stopCounting();

// Whether the driver catches bad accesses itself (a stack overflow): not
// where a sanitizer reports them.
bool catchesFaults();

// For the sanitized build's reports (driver.cpp): the name of the argument
// whose memory holds address or lies within slack bytes of it, with where
// that memory starts and how many bytes it holds; null when none does.
const char* blockNear(const void* address, size_t slack, const void** begin, size_t* bytes);

}  // namespace compare_driver

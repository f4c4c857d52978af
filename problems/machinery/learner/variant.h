// What differs between the builds of a learner's program, one file each:
// the plain build (variant_plain.cpp) counts nothing; the counting build
// (variant_counting.cpp) counts the calls of the functions defined in the
// learner's file, how many of them were open at once, and the comparisons
// of values from a floor up; the sanitized build (variant_sanitized.cpp)
// sends the sanitizers' reports where the tool reads them and keeps the
// heap within its limit. Each catches a stack overflow itself.

#pragma once

namespace compare_driver {

class Call;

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

// The sanitized build: the sanitizers' reports to descriptor 5, the
// argument of call a bad access lies in told to the tool, and the heap
// limited to heapMiB. The other builds: nothing.
void watchMemory(const Call& call, long long heapMiB);

}  // namespace compare_driver

// Watching which values a program's function compares with a key, without
// touching the program. A test compiles a copy of the program, included with
// main renamed in a source of its own, with the compiler's comparison
// tracing (course_trace_comparisons in cmake/CallCount.cmake); every integer
// comparison of that copy then reports its two operands here, and those
// compared with the key being watched are recorded. A binary search compares
// each element it probes with the key it looks for, so the elements recorded
// are its probes.
#pragma once

#include <vector>

namespace testsupport {

// Starts a fresh record of the values compared with key.
void watchComparisons(int key);

// Stops watching and returns the values that were compared with the key, in
// order; a value compared with it several times in a row is listed once.
std::vector<int> watchedComparisons();

// Starts counting the comparisons of 32-bit integers in which an operand,
// read as an int, is floor or more. Values lifted above every index and
// count that the code compares (keeping their order) are counted this way,
// apart from the comparisons of indices.
void countComparisonsFrom(int floor);

// Stops counting and returns the comparisons counted since
// countComparisonsFrom().
long long countedComparisons();

// Starts counting the comparisons with key made at one place in the code:
// the place of the first comparison with key from now on. A binary search
// whose loop first compares its middle element with the key counts so its
// probes, and not the other comparisons with the key it makes elsewhere
// (widening a run of equal values, say). The key should be a value no index
// or count of the code equals, such as one lifted above them all.
void countComparisonsAtFirstPlace(int key);

// Stops counting and returns those comparisons.
long long countedAtFirstPlace();

}  // namespace testsupport

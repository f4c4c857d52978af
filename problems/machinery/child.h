// The life of a method's child process: the first run, its outcome sent
// to the parent at once, then (when times are wanted) repeated calls
// timed in batches.
//
// Method: the first run's processor time goes with its outcome; the
// repeats are timed as repeat_timing.h says: the median batch's time per
// call, with the quartiles of the batches.
//
// Cost: the method's first run, and at most about a fifth of a second of
// repeats.

#pragma once

#include <cstddef>

#include "machinery/method.h"

namespace compare {

// An outcome's fields: answer, verdict, agrees, work, seconds of the first
// run, and the deepest recursion of the watched function.
constexpr size_t OUTCOME_FIELDS = 6;

// The child's whole life after prepareChild and scratchOutput.
[[noreturn]] void runChild(const Method& method, int resultFd, bool timed);

// In the counting build (and the trace build), with --work-of: the method
// runs here, in the child the plain build watches (or under the debugger),
// and its outcome goes to descriptor 3.
[[noreturn]] void workOfChild(const Method& method);

}  // namespace compare

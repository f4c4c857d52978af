// Running one method in a child process of its own, watched to its end:
// in this build (its answer and time), or in the counting build beside the
// tool (its work figure).
//
// Method: the child's printing goes to a temporary file and its standard
// error to a pipe whose first line a row may quote. A counting run
// executes the counting build with --work-of and the instance on its
// standard input; that build sends its outcome on descriptor 3.
//
// Cost: a fork per run, and an exec for a counting run.

#pragma once

#include <string>

#include "machinery/method.h"
#include "machinery/watch.h"

namespace compare {

// What a child needs besides its method.
struct ChildPlan {
    bool timed = false;         // send the time of repeated calls too
    int instanceFd = -1;        // for a counting run: the instance, for its standard input
    std::string countingBuild;  // for a counting run: the counting build's path
    int methodIndex = 0;        // for a counting run: which method
};

// Forks a child that runs method (or, with plan.countingBuild, executes the
// counting build on it) and watches it to its end, the first run limited
// to limit seconds of processor time.
Ending runInChild(const Method& method, const ChildPlan& plan, double limit);

}  // namespace compare

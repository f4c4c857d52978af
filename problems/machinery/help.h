// ./compare PROBLEM --help: the usage, the problem's instance format, every
// option, how the times and the work are measured, the exit statuses and
// the example instance.

#pragma once

#include "machinery/learner.h"
#include "machinery/problem_text.h"

namespace compare {

// Prints the help on standard output; hunts is false for a problem that
// has no hunt, whose options are then left out; yours is the learner's
// function, null where the problem has none.
void printHelp(const Problem& problem, bool hunts, const LearnerFunction* yours);

}  // namespace compare

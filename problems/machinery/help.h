// ./compare PROBLEM --help: the usage, the problem's instance format, every
// option (with the growth's families), how the times and the work are
// measured, the exit statuses and the example instance.

#pragma once

#include "machinery/growth_space.h"
#include "machinery/learner.h"
#include "machinery/problem_text.h"

namespace compare {

// What a problem offers besides the table: a hunt, a growth with its
// families (null for none), and a learner's function (null for none).
struct Offers {
    bool hunts = false;
    const GrowthOutline* growth = nullptr;
    const LearnerFunction* yours = nullptr;
};

// Prints the help on standard output; the options of a mode the problem
// does not offer are left out.
void printHelp(const Problem& problem, const Offers& offers);

}  // namespace compare

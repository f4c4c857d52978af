// Running one method on the hunt's candidates, in order, in a forked child
// of this build, up to the first that misses.
//
// Method: the child runs the candidates one after another and puts each
// one's result in memory it shares with the parent, which waits for it to
// end. A method that crashes or loops ends the child (each candidate gets
// the processor-time limit of --timeout for the method's run, not for the
// reference: a profiling timer ticks at an eighth of it, and the ninth
// tick of one run ends the child); the candidate it was on counts as a
// miss. When the budget is spent the child is stopped, and the candidate
// it was on counts as not tried. What the methods print goes to a scratch
// file, emptied only once it has grown. A learner's method runs in its own
// program, many candidates to a run of it, from the child (learner_hunt.h).
//
// Cost: a fork per call, and per candidate the reference and one run of
// the method, with no system call of its own.

#pragma once

#include <cstddef>
#include <string>

#include "machinery/hunt_budget.h"
#include "machinery/hunt_space.h"

namespace compare {

// What a candidate gave.
enum HuntResult : char { REACHED = 'r', MISSED = 'm', NOT_RUN = 'n' };

// Runs method k on the first count candidates read, in order, up to the
// first miss; returns a result for each candidate run, up to and with
// that miss, or fewer when the budget was spent first.
std::string runCandidates(const HuntSpace& space, size_t k, size_t count, double limit,
                          HuntBudget& budget);

}  // namespace compare

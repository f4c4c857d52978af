// Running one method on the hunt's candidates, in batches, each batch in a
// forked child of this build.
//
// Method: a method that crashes or loops ends the child (each candidate
// gets the processor-time limit of --timeout, through a profiling timer,
// for the method's run, not for the reference); the candidate it was on
// counts as a miss, and the next batch starts after it. When the budget
// is spent the child is stopped, and the candidate it was on counts as not
// tried.
//
// Cost: a fork per batch of at most 256 candidates.

#pragma once

#include <cstddef>
#include <string>

#include "machinery/hunt_budget.h"
#include "machinery/hunt_space.h"

namespace compare {

// What a candidate gave.
enum HuntResult : char { REACHED = 'r', MISSED = 'm', NOT_RUN = 'n' };

// Runs method k on the first count candidates read; returns a result for
// each, or fewer when the budget was spent first.
std::string runBatches(const HuntSpace& space, size_t k, size_t count, double limit,
                       HuntBudget& budget);

}  // namespace compare

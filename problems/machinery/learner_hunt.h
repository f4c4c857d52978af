// A learner's method on the hunt's candidates, many calls to one run of
// its program, with the same verdicts as a run of its own for each.
//
// Method: the hunt's child (hunt_batch.h) starts the learner's program
// once (learner/driver_hunt.cpp) with the limits of a row's run (memory,
// file size, stack, no processes: learner_run.h), writes it the candidates'
// calls a window ahead and judges each answer as it comes, with the
// problem's own judge; each call gets the processor-time limit of a row's.
// A call that crashes, throws or runs out of time ends that run, and the
// next calls go to a fresh one. Since the function may keep state from one
// call to the next (a global memo, a static counter), a miss is run again
// on its own, as a row runs it (alone), and only a miss there is one (else
// the rest go to a fresh run); only a wrong answer or a call out of time on
// a run's first call, which a run of its own repeats, is taken as it is.
// Where a crash left unsaid which call it ended on, the calls from the
// first unanswered go to a fresh run that sends each answer before the
// next call starts.
//
// Cost: per candidate, the call's bytes both ways through two pipes (a few
// system calls for many candidates) and the judge; a fork and an exec per
// run of the program, and per verdict checked alone.

#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "machinery/learner.h"

namespace compare {

struct LearnerCandidates {
    size_t count = 0;
    // The call of candidate c (the learner's function on it, shared by every
    // learner's method); none: the method is not run on it.
    std::function<std::shared_ptr<const LearnerCall>(size_t c)> call;
    // Candidate c's result (hunt_batch.h) from a run of its own.
    std::function<char(size_t c)> alone;
    // Takes candidate c's result, in order.
    std::function<void(size_t c, char result)> result;
};

// Runs program on the candidates in order up to the first miss, giving each
// one's result; limit is the processor seconds of each call.
void huntLearner(const LearnerProgram& program, const LearnerCandidates& candidates, double limit);

}  // namespace compare

// The profiling timer that limits one run's processor time, in the hunt's
// child of a course method (hunt_batch.cpp) and in a learner's program on
// a hunt's calls (learner/driver_hunt.cpp): it ticks at an eighth of the
// limit, and the handler ends the process on the ninth tick of one run,
// which came after at least eight whole ticks, the limit.
//
// Cost: a signal a tick, none between.

#pragma once

namespace compare {

// The ticks of the limit; the one after them ends the run.
constexpr int LIMIT_TICKS = 8;

// Calls onTick (a signal handler) on every tick of the process's processor
// time, LIMIT_TICKS of them to limit seconds.
void startProfilingTimer(double limit, void (*onTick)(int));

}  // namespace compare

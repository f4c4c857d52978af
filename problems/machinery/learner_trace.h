// Tracing a learner's own function (--trace FILE, --html): every call of
// the functions the learner's file defines, with its arguments, nesting
// and returned value, observed in the learner's own compiled code under
// gdb (its trace build, learner_trace_build.h; the debugger's script is
// compare_learner_trace.py), drawn as a tree of calls.
//
// Method: the trace is made and checked as a course method's is
// (trace.h): the calls it recorded against the calls the counting build
// counted on the same call, the deepest nesting against the counted
// deepest, and the values the outermost calls returned against what the
// function gave back in its row's run. A trace that disagrees is not
// shown, and the run's exit status says it failed. The course traces'
// limits hold: --trace-limit (the calls left out of a trace cut short are
// known from the counted calls), the processor time of the debugger and
// the program, and an ending line when the function crashed (its depth
// told), overflowed its stack or ran out of time. The function runs under
// the debugger as in its row, with the call's stack, its printing thrown
// away and the system calls that start processes or write files refused
// (learner/guard.cpp); the memory limit is the debugger's and the
// program's processor time.
//
// Cost: a run of the counting build and one of the plain build (for the
// figures it is checked against), a start of gdb, and two stops of the
// program for each call (its entry and its return).

#pragma once

#include <cstddef>

#include "machinery/debugger.h"
#include "machinery/method.h"
#include "machinery/table.h"
#include "machinery/trace.h"

namespace compare {

// Traces the learner's method index, whose row is row, showing at most
// limit calls; the run under the debugger gets timeout seconds (and ten
// more). tools: the debugger's, found before any method ran.
TraceResult traceLearner(const TraceTools& tools, const Method& method, const Row& row,
                         size_t index, long limit, double timeout);

}  // namespace compare

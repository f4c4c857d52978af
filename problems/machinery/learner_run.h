// Running a learner's program (learner.h) on one call of its function: a
// child process of the tool that executes the program, within limits of
// processor time, memory, file size and stack, its printing thrown away,
// watched to its end as a method's child is (watch.h); and the row or the
// outcome made of what it gave, judged by the problem's own judge.
//
// Method: before the exec the child sets its limits (setrlimit: the
// address space to --memory MiB, files it may write to 1 MiB, no core
// file, the instance's stack where it sets one; the processor time is the
// watcher's, as for a method's child), dies with its parent,
// and points its standard output and error at /dev/null, so that nothing
// the learner prints reaches the table; the program itself refuses to
// start processes or write files (learner/guard.cpp). The call's bytes are
// its standard input; its messages come on descriptor 3. The sanitized
// build (--sanitize) has no limit of its address space, which its
// sanitizer reserves by terabytes: its driver limits its heap; its
// sanitizers' report comes on descriptor 4, read into the row's words by
// learner_sanitizer.h.
//
// Cost: a fork and an exec per run.

#pragma once

#include "machinery/learner.h"
#include "machinery/method.h"
#include "machinery/options.h"
#include "machinery/table.h"
#include "machinery/watch.h"

namespace compare {

// Runs program on call; timed: the driver times repeated calls too;
// counting: the counting build, which counts the calls of the file's
// functions.
Ending runLearner(const LearnerProgram& program, const LearnerCall& call, double limit, bool timed,
                  bool counting = false);

// A temporary file that holds call as a learner's program reads it on its
// standard input: the comparison floor (0) and the arguments.
int callInput(const LearnerCall& call);

// The outcome of a run that ended; a run that gave no answer is a miss,
// with what happened as its answer.
Outcome learnerOutcome(const LearnerProgram& program, const LearnerCall& call, const Ending& ending,
                       double limit);

// The row of a learner's method.
Row learnerRow(const Method& method, const RunOptions& options);

}  // namespace compare

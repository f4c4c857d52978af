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
// sanitizers' report comes on descriptor 5, read into the row's words by
// learner_sanitizer.h.
//
// Cost: a fork and an exec per run.

#pragma once

#include <string>
#include <vector>

#include "machinery/learner.h"
#include "machinery/method.h"
#include "machinery/options.h"
#include "machinery/table.h"
#include "machinery/watch.h"

namespace compare {

// The descriptors a learner's program starts with: its standard input, its
// descriptor 3 for its messages, its descriptor 4 for a hunt's calls and
// its descriptor 5 for the sanitizers' reports (-1: none; standard input
// is then /dev/null).
struct LearnerDescriptors {
    int input = -1;
    int results = -1;
    int calls = -1;
    int report = -1;  // descriptor 5: the sanitized build's reports
};

// The environment of a sanitized build's run, and its pointers as exec
// takes them (made in the parent, so that the child allocates nothing).
struct SanitizedEnvironment {
    std::vector<std::string> entries;
    std::vector<char*> pointers;
};

// The caller's environment, with the sanitizers' options the tool's own,
// whatever the user set: their reports to descriptor 5
// (learner/variant_sanitized.cpp), no block larger than memoryMiB.
void sanitizedEnvironment(long long memoryMiB, SanitizedEnvironment& made);

// In a child of the tool: the limits and the descriptors of a learner's
// program, then the program at path (its plain, counting or sanitized
// build) with arguments; stackKiB > 0 sets the stack; environment, for the
// sanitized build, its environment (no limit of its address space then).
// Never returns.
[[noreturn]] void execProgram(const LearnerProgram& program, const std::string& path,
                              const std::vector<std::string>& arguments, int stackKiB,
                              const LearnerDescriptors& descriptors,
                              char* const* environment = nullptr);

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

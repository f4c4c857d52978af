// Compiling a learner's file into its programs (learner.h): with the
// compiler and the optimisation that built the course's programs, so that
// its times compare with theirs; the warnings shown and not fatal.
//
// Method: the learner's file is compiled as it is, with its main renamed
// (a learner may keep one for their own tests), with -Wall -Wextra, so
// that its messages name the file as it was given; beside it two units of
// the tool's: the driver's main (learner/driver.h) and a check that takes
// the address of the function declared with the documented signature. A
// file that does not compile ends the run with the compiler's messages
// (exit status 2, no table); a file that compiles but defines no function
// of that signature fails at the link, and gets one line that names the
// signature. The driver's own files are compiled once for each cache.
// Every file is kept in the cache (learner_cache.h), the warnings beside
// the object, so that a file compiles once and its warnings are shown on
// every run. The compilers run several at once, one for each processor.
// With --sanitize each file has a third build, the same units compiled
// again with AddressSanitizer and UBSan and linked with the driver's
// files compiled so too, kept under a key of its own.
//
// Cost: a compile of the file and of the tool's two units when it is not
// in the cache (twice with --sanitize), and once for every cache the
// driver's files (twice with --sanitize).

#pragma once

#include "machinery/learner.h"
#include "machinery/options.h"

namespace compare {

// The programs of the learners' files; ends the tool (exit status 2) with
// the compiler's messages, or one line, when a file does not compile.
// timeout: the processor time of one call of the function.
LearnerPrograms buildLearners(const LearnerFunction& function, const LearnerOptions& options,
                              double timeout);

}  // namespace compare

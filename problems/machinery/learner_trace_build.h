// The trace build of a learner's file, made when the file is traced
// (--trace FILE, --html): the file compiled again unoptimised and with
// debugging information, as the course's trace builds are, so that every
// call of its functions is a call to stop at and every argument is in its
// place; linked with the plain build's driver, not position-independent,
// so that the addresses the linker gave its functions are where they run.
// COMPARE_TRACE_BUILD is defined in it, so that a file can tell (the tests
// make a trace disagree with its run by it).
//
// Method: the file's functions are those the counting build counts (nm's
// T and t symbols of its object of the file: not the inline functions and
// templates it instantiates), found by name in the trace build's program;
// the debugger's script keeps those whose code the debugging information
// places in the learner's file. The build is kept in the cache beside
// the file's other builds, under the same key.
//
// Cost: a compile and a link of the file when it is not in the cache, and
// two runs of nm.

#pragma once

#include <string>
#include <vector>

#include "machinery/learner.h"

namespace compare {

struct LearnerTraceBuild {
    std::string program;                 // empty when it cannot be made
    std::vector<std::string> functions;  // their addresses, in hexadecimal ("0x401136")
    // Where the driver starts and stops counting the call (variant.h): the
    // calls before and after it (the file's static constructors, say) are
    // not the call's.
    std::string start;
    std::string stop;
    std::string error;  // why it cannot be made
};

LearnerTraceBuild learnerTraceBuild(const LearnerProgram& program);

}  // namespace compare

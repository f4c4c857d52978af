// What the sanitizers' report on a learner's sanitized build (--sanitize)
// says, in the row's words: what the program did and where in the
// learner's file, "reads past the end of weights (mine.cpp:14)", in place
// of a bare crash or a wrong answer.
//
// Method: AddressSanitizer's report names the kind of fault on its first
// line, the access (READ or WRITE) on its second, then the stack of the
// access, and where the address lies (bytes after or before a block, a
// stack variable it overflows or underflows, a global variable); the
// driver has told which argument's storage the block is, when it is one
// (learner/variant_sanitized.cpp). UBSan's first line gives the place of
// the fault and its message. The reports' stacks are unsymbolised (the
// program's module and offset), so the program needs no symbolizer where
// it may start no process; addr2line turns the offsets of the program's
// frames into places, inlined calls included, and the place is the
// innermost one in the learner's file. Anything not known here is the
// sanitizer's own first line, trimmed of its addresses.
//
// Cost: one addr2line for a report whose place is not on its first line.

#pragma once

#include <string>
#include <vector>

#include "machinery/learner.h"

namespace compare {

// The row's answer for report, from program's sanitized build; argument:
// the driver's report of the argument the bad address lies in ("argument",
// its position, its element or -1), or none; memory: the row's words for a
// run out of memory, for the allocator's own reports of it.
std::string sanitizerText(const LearnerProgram& program, const std::string& report,
                          const std::vector<std::string>& argument, const std::string& memory);

}  // namespace compare

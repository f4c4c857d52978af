// Preparing a child process that runs a method: it dies with its parent,
// leaves no core file, tells a stack overflow from any other bad access,
// and prints into a temporary file instead of the tool's output.
//
// Method: a stack overflow is told apart as stack_overflow.h says.

#pragma once

namespace compare {

// Prepares the child; resultFd is where the crash message goes, -1 for
// none (a stack overflow then ends the child as any crash does).
void prepareChild(int resultFd);

// The program's printing goes to an anonymous temporary file, which
// printed() reads; a file that cannot be made is the tool's error (an
// "error" message to resultFd, then exit status 120).
void scratchOutput(int resultFd);

// After a run: what the program printed must have reached the scratch
// file, or the run's report would be judged on a part of it.
void checkScratch(int resultFd);

}  // namespace compare

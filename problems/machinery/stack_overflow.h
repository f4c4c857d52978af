// Telling a stack overflow from any other bad access, in a method's child
// process and in a learner's program (learner/driver.cpp), so that a row
// can say the stack overflowed and how large it was.
//
// Method: a bad access is caught on an alternate signal stack; when its
// address lies in the guard gap below the main stack's limit, the handler
// sends a "crash" message saying so (with the stack's size) before the
// process ends with the same signal.

#pragma once

namespace compare {

// Catches the bad accesses from now on; resultFd is where the crash message
// goes, -1 for none (a stack overflow then ends the process as any crash
// does). Call it near the start of the main stack: the frame it runs in
// marks the stack's start.
void catchStackOverflow(int resultFd);

}  // namespace compare

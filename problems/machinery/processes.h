// The tool's child processes: pipes to them, starting and waiting for
// them, and the signals that end the tool, which end its child first.
//
// Method: the child running now is kept for the parent's signal handler;
// a child started here flushes nothing twice (the parent's buffered output
// is flushed first) and dies with its parent (dieWithParent).

#pragma once

#include <string>

#include <sys/types.h>

namespace compare {

// A signal that ends the tool (Ctrl-C, a hang-up, kill) ends its child
// first; a file too large fails the write instead of ending the tool.
void killChildOnSignals();

// A pipe, or the tool's failure: "cannot make a pipe for FORWHAT: ...".
void makePipe(int fds[2], const std::string& forWhat);

// Forks, with the parent's output flushed first; in the parent the child
// becomes the one that a signal ending the tool kills. A fork that fails
// is the tool's failure: "cannot start WHAT: ...".
pid_t startChild(const std::string& what);

// Waits for the child to end, through interruptions, and returns its
// status; it is no longer the child a signal kills.
int waitChild(pid_t child);

// Without waiting: true when the child has ended (or cannot be waited
// for), with its status.
bool childEnded(pid_t child, int& status);

// In a child: it gets SIGKILL when its parent ends.
void dieWithParent();

}  // namespace compare

// The life of a method's child process (child.h).

#include "machinery/child.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "call_count.h"
#include "machinery/child_setup.h"
#include "machinery/messages.h"
#include "machinery/repeat_timing.h"

namespace compare {

namespace {

// The first run is timed, its printing is checked and its outcome is sent before any repeat
// starts, so a repeat that crashes or hangs cannot take the answer with it. Only then may the
// method run again for its times. The process leaves through _exit, never by returning to the
// caller.
void sendOutcome(int resultFd, const Outcome& outcome, double seconds) {
    char text[32];
    snprintf(text, sizeof text, "%.9g", seconds);
    // The deepest recursion is counted in the counting build only; the
    // other builds never watch a function, and send 0.
    sendMessage(resultFd, "outcome",
                {outcome.answer, outcome.verdict, outcome.agrees ? "1" : "0", outcome.work, text,
                 std::to_string(testsupport::watchedDeepest())});
}

void sendTime(int resultFd, const Method& method, double first) {
    if (first < 0.1) {
        fflush(stdout);
        // From here the repeats print to /dev/null, so the scratch file keeps only the first run's
        // text; the flush comes first so that none of that text follows them.
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) {
            _exit(120);
        }
    }
    Repeats repeats = timeRepeats(
        [](const void* context) { static_cast<const Method*>(context)->run(); }, &method, first);
    sendMessage(resultFd, "time", timeFields(repeats));
}

}  // namespace

void runChild(const Method& method, int resultFd, bool timed) {
    double start = processorSeconds();
    Outcome outcome = method.run();
    double first = processorSeconds() - start;
    checkScratch(resultFd);
    sendOutcome(resultFd, outcome, first);
    if (timed) {
        sendTime(resultFd, method, first);
    }
    // _exit skips the exit handlers and stdio buffers copied from the parent at the fork.
    _exit(0);
}

void workOfChild(const Method& method) {
    // Descriptor 3 is where execDebugger puts the outcome file.
    prepareChild(3);
    runChild(method, 3, false);
}

}  // namespace compare

// Preparing a method's child process (child_setup.h).

#include "machinery/child_setup.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "machinery/files.h"
#include "machinery/messages.h"
#include "machinery/processes.h"
#include "machinery/stack_overflow.h"

namespace compare {

// Wraps a method's run: prepareChild sets signals and limits before it, scratchOutput redirects
// its printing, and checkScratch confirms afterwards that the printing was written. Failures of
// the last two are reported on resultFd.
void prepareChild(int resultFd) {
    dieWithParent();
    // A parent that died before dieWithParent took effect would send no signal; a parent id of 1
    // shows the child was already orphaned.
    if (getppid() == 1) {
        _exit(122);
    }
    rlimit core = {0, 0};
    setrlimit(RLIMIT_CORE, &core);
    signal(SIGXFSZ, SIG_IGN);  // a file size limit fails a write instead
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    catchStackOverflow(resultFd);
}

void scratchOutput(int resultFd) {
    int scratch = anonymousFile();
    if (scratch < 0 || dup2(scratch, STDOUT_FILENO) < 0) {
        sendMessage(resultFd, "error",
                    {"cannot make a temporary file in " + temporaryFolder() +
                     " for the methods' printing: " + strerror(errno)});
        _exit(120);
    }
    close(scratch);
}

void checkScratch(int resultFd) {
    // The flush tests the bytes still buffered, ferror the writes that failed during the run, such
    // as one past the file size limit.
    if (fflush(stdout) != 0 || ferror(stdout)) {
        sendMessage(resultFd, "error",
                    {"cannot write the methods' printing to a temporary file in " +
                     temporaryFolder() + ": " + strerror(errno)});
        _exit(120);
    }
}

}  // namespace compare

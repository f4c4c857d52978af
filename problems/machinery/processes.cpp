// The tool's child processes (processes.h).

#include "machinery/processes.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "machinery/failure.h"

namespace compare {

namespace {

// The child running now, for the parent's signal handler.
volatile pid_t runningChild = 0;

// The child goes first: once the tool itself has ended, nothing here would be left to kill it.
// With no child running, runningChild is 0 and the kill is skipped, since kill with pid 0 would
// hit the tool's whole process group.
void endWithChild(int signal) {
    pid_t child = runningChild;
    if (child > 0) {
        kill(child, SIGKILL);
    }
    // The default action must be back before raise, so that the signal ends the tool and its
    // parent sees that signal as the cause; with the handler still set, raise would only bring it
    // back here.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

}  // namespace

void killChildOnSignals() {
    struct sigaction handler = {};
    handler.sa_handler = endWithChild;
    sigemptyset(&handler.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(signal, &handler, nullptr);
    }
    signal(SIGXFSZ, SIG_IGN);
}

void makePipe(int fds[2], const std::string& forWhat) {
    if (pipe(fds) != 0) {
        toolFailure("cannot make a pipe for " + forWhat + ": " + strerror(errno));
    }
}

pid_t startChild(const std::string& what) {
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        toolFailure("cannot start " + what + ": " + strerror(errno));
    }
    if (child > 0) {
        runningChild = child;
    }
    return child;
}

int waitChild(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    runningChild = 0;
    return status;
}

bool childEnded(pid_t child, int& status) {
    pid_t done = waitpid(child, &status, WNOHANG);
    // waitpid gives 0 while the child still runs, and an interrupted call counts as still running,
    // so the caller just asks again.
    if (done == child || (done < 0 && errno != EINTR)) {
        runningChild = 0;
        return true;
    }
    return false;
}

void dieWithParent() {
#ifdef __linux__
    // Linux clears this setting in a forked child, so the child itself has to make the call, after
    // the fork.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
}

}  // namespace compare

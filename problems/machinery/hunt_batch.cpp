// Running one method on the hunt's candidates in batches (hunt_batch.h).

#include "machinery/hunt_batch.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machinery/child_setup.h"
#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/method.h"
#include "machinery/processes.h"

namespace compare {

namespace {

constexpr size_t BATCH = 256;

// Sets the profiling timer that ends the child after limit seconds of
// processor time (0: off).
void profilingTimer(double limit) {
    itimerval timer = {};
    timer.it_value.tv_sec = static_cast<time_t>(limit);
    timer.it_value.tv_usec =
        static_cast<suseconds_t>((limit - static_cast<double>(timer.it_value.tv_sec)) * 1e6);
    setitimer(ITIMER_PROF, &timer, nullptr);
}

// Method k on one candidate, its printing into the emptied scratch file.
char tryCandidate(const HuntSpace& space, size_t k, size_t candidate, double limit) {
    fflush(stdout);
    if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) {
        _exit(120);
    }
    Methods methods = space.methods(candidate);
    const Method& method = methods.list[k];
    if (!method.notRun.empty()) {
        return NOT_RUN;
    }
    profilingTimer(limit);
    char result = method.run().agrees ? REACHED : MISSED;
    profilingTimer(0);
    return result;
}

// In the child: runs method k on the candidates from first to end and
// writes a result byte for each. A crash or the profiling timer ends the
// child on the candidate it was running.
[[noreturn]] void runBatch(const HuntSpace& space, size_t k, size_t first, size_t end, int resultFd,
                           double limit) {
    prepareChild(-1);
    scratchOutput(resultFd);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDERR_FILENO);
        close(devNull);
    }
    signal(SIGPROF, SIG_DFL);
    for (size_t c = first; c < end; c++) {
        char result = tryCandidate(space, k, c, limit);
        if (!writeAll(resultFd, &result, 1)) {
            _exit(121);
        }
    }
    _exit(0);
}

// Reads the batch's results until the child's pipe closes; false when the
// budget was spent first and the child was stopped.
bool readResults(pid_t child, int fd, const HuntBudget& budget, std::string& results) {
    char bytes[BATCH];
    for (;;) {
        double left = budget.left();
        if (left <= 0) {
            kill(child, SIGKILL);
            return false;
        }
        // The budget is processor time: a wait of that much wall-clock
        // time, at most, before it is read again.
        pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, left < 0.25 ? static_cast<int>(left * 1000) + 1 : 250) <= 0) {
            continue;
        }
        ssize_t got = read(fd, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return true;
        }
        results.append(bytes, static_cast<size_t>(got));
    }
}

}  // namespace

std::string runBatches(const HuntSpace& space, size_t k, size_t count, double limit,
                       HuntBudget& budget) {
    std::string results;
    while (results.size() < count && !budget.over()) {
        size_t first = results.size();
        size_t end = first + BATCH < count ? first + BATCH : count;
        int pipeFds[2];
        makePipe(pipeFds, "the hunt's child");
        pid_t child = startChild("the hunt's child process");
        if (child == 0) {
            close(pipeFds[0]);
            runBatch(space, k, first, end, pipeFds[1], limit);
        }
        close(pipeFds[1]);
        budget.watch(child);
        bool inTime = readResults(child, pipeFds[0], budget, results);
        close(pipeFds[0]);
        int status = waitChild(child);
        budget.forget();
        if (!inTime) {
            break;
        }
        bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean && WIFEXITED(status) && WEXITSTATUS(status) == 120) {
            toolFailure("cannot use a temporary file in " + temporaryFolder() +
                        " for the methods' printing");
        }
        if (!clean && results.size() - first < end - first) {
            results += static_cast<char>(MISSED);  // the candidate that ended the child
        }
    }
    return results;
}

}  // namespace compare

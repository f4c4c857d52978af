// Running one method on the hunt's candidates (hunt_batch.h).

#include "machinery/hunt_batch.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machinery/child_setup.h"
#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/learner.h"
#include "machinery/learner_hunt.h"
#include "machinery/method.h"
#include "machinery/processes.h"
#include "machinery/profiling_timer.h"

namespace compare {

namespace {

// The method's processor time on one candidate, counted by the profiling
// timer (profiling_timer.h).
volatile sig_atomic_t methodRunning = 0;  // 1 while the method runs
volatile sig_atomic_t ticksOfRun = 0;     // ticks since its run began

void onProfilingTick(int) {
    if (methodRunning != 0 && ++ticksOfRun > LIMIT_TICKS) {
        signal(SIGPROF, SIG_DFL);
        raise(SIGPROF);
    }
}

// What the methods printed is read back whole by each that reads it, from
// where it stood before: the scratch file is emptied once it holds more
// than this, not for every candidate. The stream is set at its start when
// the child begins, so that it knows its place from then on and ftello
// needs no system call: the C library keeps the offset it sought to and
// counts what it writes, until a flush, so it is flushed only when it
// holds something.
constexpr off_t SCRATCH_KEPT = 16 << 10;

void emptyScratchWhenLong() {
    if (__fpending(stdout) > 0 && fflush(stdout) != 0) {
        _exit(120);
    }
    if (ftello(stdout) > SCRATCH_KEPT) {
        if (ftruncate(STDOUT_FILENO, 0) != 0 || fseeko(stdout, 0, SEEK_SET) != 0) {
            _exit(120);
        }
    }
}

// Method k on one candidate.
char tryCandidate(const HuntSpace& space, size_t k, size_t candidate) {
    emptyScratchWhenLong();
    Methods methods = space.methods(candidate);
    const Method& method = methods.list[k];
    if (!method.notRun.empty()) {
        return NOT_RUN;
    }
    ticksOfRun = 0;
    methodRunning = 1;
    bool agrees = method.run().agrees;
    methodRunning = 0;
    return agrees ? REACHED : MISSED;
}

// In the child: a learner's method k on the candidates, many to a run of
// its program (learner_hunt.h); a run alone is tryCandidate's, as for the
// course's methods.
[[noreturn]] void runLearnerFrom(const HuntSpace& space, size_t k, size_t count,
                                 volatile char* results, const LearnerProgram& program) {
    LearnerCandidates candidates;
    candidates.count = count;
    candidates.call = [&space](size_t c) { return space.learnerCall(c); };
    candidates.alone = [&space, k](size_t c) { return tryCandidate(space, k, c); };
    candidates.result = [results](size_t c, char result) { results[c] = result; };
    huntLearner(program, candidates, program.timeout);
    _exit(0);
}

// In the child: runs method k on the candidates in order, up to its first
// miss, and puts each one's result in results (shared with the parent). A
// crash or the profiling timer ends the child on the candidate it was
// running, whose result stays 0.
[[noreturn]] void runFrom(const HuntSpace& space, size_t k, size_t count, volatile char* results,
                          int pipeFd, double limit) {
    prepareChild(-1);
    scratchOutput(pipeFd);
    if (fseeko(stdout, 0, SEEK_SET) != 0) {
        _exit(120);
    }
    // The parent reads a candidate's result alone.
    showWords(false);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDERR_FILENO);
        close(devNull);
    }
    startProfilingTimer(limit, onProfilingTick);
    Methods firstMethods = space.methods(0);
    if (firstMethods.list[k].learner) {
        runLearnerFrom(space, k, count, results, *firstMethods.list[k].learner->program);
    }
    for (size_t c = 0; c < count; c++) {
        char result = tryCandidate(space, k, c);
        results[c] = result;
        if (result == MISSED) {
            break;
        }
    }
    _exit(0);
}

// Waits for the child to end (its end of the pipe closes with it); false
// when the budget was spent first and the child was stopped.
bool waitInBudget(pid_t child, int fd, const HuntBudget& budget) {
    char byte = 0;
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
        ssize_t got = read(fd, &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return true;
        }
    }
}

// The child's run; returns whether it ended in the budget, and whether it
// ended cleanly (not on a crash or the profiling timer).
bool runChildFrom(const HuntSpace& space, size_t k, size_t count, volatile char* results,
                  double limit, HuntBudget& budget, bool& clean) {
    int pipeFds[2];
    makePipe(pipeFds, "the hunt's child");
    pid_t child = startChild("the hunt's child process");
    if (child == 0) {
        close(pipeFds[0]);
        runFrom(space, k, count, results, pipeFds[1], limit);
    }
    close(pipeFds[1]);
    budget.watch(child);
    bool inBudget = waitInBudget(child, pipeFds[0], budget);
    close(pipeFds[0]);
    int status = waitChild(child);
    budget.forget();
    if (!inBudget) {
        return false;
    }
    clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!clean && WIFEXITED(status) && WEXITSTATUS(status) == 120) {
        toolFailure("cannot use a temporary file in " + temporaryFolder() +
                    " for the methods' printing");
    }
    return true;
}

}  // namespace

std::string runCandidates(const HuntSpace& space, size_t k, size_t count, double limit,
                          HuntBudget& budget) {
    std::string results;
    if (count == 0 || budget.over()) {
        return results;
    }
    void* shared = mmap(nullptr, count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        toolFailure("cannot share memory with the hunt's child process");
    }
    volatile char* marks = static_cast<volatile char*>(shared);
    bool clean = false;
    bool inBudget = runChildFrom(space, k, count, marks, limit, budget, clean);
    while (results.size() < count && marks[results.size()] != 0) {
        results += marks[results.size()];
    }
    bool missed = !results.empty() && results.back() == MISSED;
    if (inBudget && !clean && !missed && results.size() < count) {
        results += static_cast<char>(MISSED);  // the candidate that ended the child
    }
    munmap(shared, count);
    return results;
}

}  // namespace compare

// Running one method in a child process: its printing goes to a temporary
// file, its first run is limited in processor time, it is then timed over
// repeated calls, and how it ended (an outcome, a crash, a stack overflow,
// an exit status, out of time) comes back to the parent.
//
// Method: the parent forks a child per method. The child runs the method
// once and sends its outcome through a pipe at once, then (when times are
// wanted) repeats it in batches and sends the median time of one call. The
// parent reads the child's processor-time clock: the limit holds for the
// first run only, and time the child spends stopped (Ctrl-Z) does not
// count. A bad access is caught on an alternate signal stack, which tells a
// stack overflow from any other, before the child ends with the signal. Every child gets SIGKILL
// when the parent ends, and the parent kills its child when a signal ends it.
//
// Work figures come from a second build of the tool with call counting:
// the parent runs the method again there, as a child that executes that
// build with the instance on its standard input (--work-of).
//
// Cost: a fork (and for a counted method a second one and an exec) per
// method, and the method's own runs: one, plus repeats of at most about a
// fifth of a second.

#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "compare_method.h"

namespace compare {

constexpr int TOOL_ERROR = 5;  // exit status when the tool itself cannot work

// The tool's name in messages ("compare knapsack"), set by the command line.
inline std::string& toolName() {
    static std::string name = "compare";
    return name;
}

[[noreturn]] inline void toolFailure(const std::string& message) {
    fprintf(stderr, "%s: %s\n", toolName().c_str(), message.c_str());
    exit(TOOL_ERROR);
}

// The folder for temporary files: TMPDIR, or /tmp.
inline std::string temporaryFolder() {
    const char* folder = getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A temporary file that no one else can open and that disappears with its
// last descriptor, so an interrupted run leaves nothing behind. -1 with
// errno set when it cannot be made.
inline int anonymousFile() {
    std::string path = temporaryFolder() + "/compare-XXXXXX";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd >= 0) {
        unlink(name.data());
    }
    return fd;
}

// ---------------------------------------------------------------------------
// Messages from the child: fields, each a length, a colon and its bytes.

inline void putField(std::string& message, const std::string& field) {
    message += std::to_string(field.size()) + ":" + field;
}

inline bool takeField(const std::string& message, size_t& at, std::string& field) {
    size_t colon = message.find(':', at);
    if (colon == std::string::npos || colon == at) {
        return false;
    }
    for (size_t k = at; k < colon; k++) {
        if (message[k] < '0' || message[k] > '9') {
            return false;
        }
    }
    size_t length = std::strtoul(message.c_str() + at, nullptr, 10);
    if (length > message.size() || colon + 1 + length > message.size()) {
        return false;
    }
    field = message.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

inline bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t count = write(fd, data, size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

// A message of the child: a kind ("outcome", "time", "crash", "error"),
// then its fields.
inline void sendMessage(int fd, const std::string& kind, const std::vector<std::string>& fields) {
    std::string body;
    putField(body, kind);
    for (const std::string& field : fields) {
        putField(body, field);
    }
    std::string message;
    putField(message, body);
    if (!writeAll(fd, message.data(), message.size())) {
        _exit(121);
    }
}

// ---------------------------------------------------------------------------
// In the child.

inline double processorSeconds() {
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace fault {
// Set before the method runs, read by the handler.
inline int resultFd = -1;
inline uintptr_t stackTop = 0;  // about the start of the main stack
}  // namespace fault

// Writes n in decimal into text, returns the end.
inline char* putNumber(char* text, unsigned long long n) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) {
        *text++ = digits[--count];
    }
    return text;
}

// On the alternate stack: says whether the fault was a stack overflow,
// then ends the child with the same signal.
inline void onFault(int signal, siginfo_t* info, void*) {
    uintptr_t address = reinterpret_cast<uintptr_t>(info->si_addr);
    rlimit stack = {};
    getrlimit(RLIMIT_STACK, &stack);
    uintptr_t limit = stack.rlim_cur == RLIM_INFINITY ? (uintptr_t{1} << 30)
                                                      : static_cast<uintptr_t>(stack.rlim_cur);
    // The lowest the stack may reach, and the guard gap below it.
    uintptr_t lowest = fault::stackTop > limit ? fault::stackTop - limit : 0;
    uintptr_t guard = uintptr_t{2} << 20;
    bool overflow = signal == SIGSEGV && address < fault::stackTop && address + guard >= lowest &&
                    fault::resultFd >= 0;
    if (overflow) {
        char sizeText[24];
        char* sizeEnd = putNumber(sizeText, stack.rlim_cur == RLIM_INFINITY ? 0 : stack.rlim_cur);
        sendMessage(fault::resultFd, "crash", {"overflow", std::string(sizeText, sizeEnd)});
    }
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

// Prepares the child: it dies with its parent, leaves no core file, and
// catches a bad access on a stack of its own.
inline void prepareChild(int resultFd) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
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
    // The frame's own address, not a local's: a sanitizer may keep locals
    // on a stack of its own.
    fault::stackTop = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    fault::resultFd = resultFd;
    static char alternate[1 << 18];
    stack_t own = {};
    own.ss_sp = alternate;
    own.ss_size = sizeof alternate;
    sigaltstack(&own, nullptr);
    struct sigaction catcher = {};
    catcher.sa_sigaction = onFault;
    catcher.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&catcher.sa_mask);
    sigaction(SIGSEGV, &catcher, nullptr);
    sigaction(SIGBUS, &catcher, nullptr);
}

// The program's printing goes to an anonymous temporary file, which
// printed() reads; a file that cannot be made is the tool's error.
inline void scratchOutput(int resultFd) {
    int scratch = anonymousFile();
    if (scratch < 0 || dup2(scratch, STDOUT_FILENO) < 0) {
        sendMessage(resultFd, "error",
                    {"cannot make a temporary file in " + temporaryFolder() +
                     " for the methods' printing: " + strerror(errno)});
        _exit(120);
    }
    close(scratch);
}

// After the first run: what the program printed must have reached the
// scratch file, or the run's report would be judged on a part of it.
inline void checkScratch(int resultFd) {
    if (fflush(stdout) != 0 || ferror(stdout)) {
        sendMessage(resultFd, "error",
                    {"cannot write the methods' printing to a temporary file in " +
                     temporaryFolder() + ": " + strerror(errno)});
        _exit(120);
    }
}

// An outcome's fields: answer, verdict, agrees, work, seconds of the first
// run, and the deepest recursion of the watched function.
constexpr size_t OUTCOME_FIELDS = 6;

inline void sendOutcome(int resultFd, const Outcome& outcome, double seconds) {
    char text[32];
    snprintf(text, sizeof text, "%.9g", seconds);
    sendMessage(resultFd, "outcome",
                {outcome.answer, outcome.verdict, outcome.agrees ? "1" : "0", outcome.work, text,
                 std::to_string(deepest())});
}

// Times repeated calls after the first: in batches of calls that each take
// about a millisecond, up to 9 batches within a fifth of a second of
// processor time; the time of one call is the median batch's per call. A
// first run of a tenth of a second or more is timed by itself.
inline void sendTime(int resultFd, const Method& method, double first) {
    char text[64];
    if (first >= 0.1) {
        snprintf(text, sizeof text, "%.9g", first);
        sendMessage(resultFd, "time", {text, "1"});
        return;
    }
    fflush(stdout);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) {
        _exit(120);
    }
    long long batch = first > 0 ? static_cast<long long>(0.001 / first) + 1 : 1000;
    batch = batch > 1000000 ? 1000000 : batch;
    std::vector<double> perCall;
    double spent = 0;
    while (perCall.size() < 9 && (spent < 0.2 || perCall.empty())) {
        double start = processorSeconds();
        for (long long k = 0; k < batch; k++) {
            method.run();
        }
        double took = processorSeconds() - start;
        spent += took;
        perCall.push_back(took / static_cast<double>(batch));
    }
    std::sort(perCall.begin(), perCall.end());
    snprintf(text, sizeof text, "%.9g", perCall[perCall.size() / 2]);
    sendMessage(resultFd, "time",
                {text, std::to_string(batch * static_cast<long long>(perCall.size()))});
}

// The child's whole life: the first run, its outcome, then the repeats.
[[noreturn]] inline void runChild(const Method& method, int resultFd, bool timed) {
    double start = processorSeconds();
    Outcome outcome = method.run();
    double first = processorSeconds() - start;
    checkScratch(resultFd);
    sendOutcome(resultFd, outcome, first);
    if (timed) {
        sendTime(resultFd, method, first);
    }
    _exit(0);
}

// ---------------------------------------------------------------------------
// In the parent.

// The child running now, for the parent's signal handler.
inline volatile pid_t runningChild = 0;

inline void endWithChild(int signal) {
    pid_t child = runningChild;
    if (child > 0) {
        kill(child, SIGKILL);
    }
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

// A signal that ends the tool ends its child first.
inline void killChildOnSignals() {
    struct sigaction handler = {};
    handler.sa_handler = endWithChild;
    sigemptyset(&handler.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(signal, &handler, nullptr);
    }
    signal(SIGXFSZ, SIG_IGN);
}

inline std::string signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV, a bad memory access";
        case SIGBUS:
            return "SIGBUS, a bad memory access";
        case SIGABRT:
            return "SIGABRT, the program aborted";
        case SIGFPE:
            return "SIGFPE, an arithmetic fault";
        case SIGILL:
            return "SIGILL, an illegal instruction";
        case SIGKILL:
            return "SIGKILL, killed from outside";
        default:
            return "signal " + std::to_string(signal);
    }
}

// "8 MiB", "256 KiB", "1000 bytes".
inline std::string sizeName(unsigned long long bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return std::to_string(bytes >> 10) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

// How a child ended, as the parent saw it.
struct Ending {
    enum Kind { Finished, OutOfTime, Crashed, Stopped, NoOutcome } kind = NoOutcome;
    std::vector<std::string> outcome;  // the outcome's fields
    std::vector<std::string> time;     // the time message's fields, when timed
    std::string crash;                 // what the row says of a crash
    bool overflowed = false;           // the crash was a stack overflow
    std::string stderrLine;            // the child's first line on standard error
    int exitStatus = 0;
    double seconds = 0;  // wall-clock seconds the child took
};

inline double childSeconds(clockid_t clock, bool haveClock,
                           std::chrono::steady_clock::time_point start) {
    if (haveClock) {
        timespec now = {};
        if (clock_gettime(clock, &now) == 0) {
            return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        }
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Splits the complete messages at the front of buffer into their fields.
inline bool takeMessage(std::string& buffer, std::vector<std::string>& fields) {
    size_t at = 0;
    std::string body;
    if (!takeField(buffer, at, body)) {
        return false;
    }
    buffer.erase(0, at);
    fields.clear();
    size_t in = 0;
    std::string field;
    while (in < body.size() && takeField(body, in, field)) {
        fields.push_back(field);
    }
    return true;
}

// Watches the child until it ends: its first run may use limit seconds of
// processor time, its timing repeats a second more after that. On a
// terminal, a run longer than a second is announced on standard error,
// with how it ended.
inline Ending watchChild(pid_t child, int resultFd, int errorsFd, const std::string& name,
                         double limit) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    clockid_t clock = {};
    bool haveClock = clock_getcpuclockid(child, &clock) == 0;
    bool announce = isatty(STDERR_FILENO) != 0;
    bool announced = false;
    Ending ending;
    std::string buffer;
    double cpuAtOutcome = 0;
    bool killed = false;
    bool open = true;
    char bytes[4096];
    while (open) {
        double cpu = childSeconds(clock, haveClock, start);
        bool haveOutcome = !ending.outcome.empty();
        if (!haveOutcome && cpu >= limit) {
            ending.kind = Ending::OutOfTime;
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        if (haveOutcome && cpu >= cpuAtOutcome + 1.0) {
            kill(child, SIGKILL);  // the repeats took too long: the first run's time stands
            killed = true;
            break;
        }
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        if (announce && !announced && wall >= 1 && !haveOutcome) {
            fprintf(stderr, "%s: %s is running (at most %g s of processor time)...",
                    toolName().c_str(), name.c_str(), limit);
            fflush(stderr);
            announced = true;
        }
        pollfd ready = {resultFd, POLLIN, 0};
        int polled = poll(&ready, 1, 20);
        if (polled < 0 && errno != EINTR) {
            break;
        }
        if (polled <= 0) {
            continue;
        }
        ssize_t count = read(resultFd, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            open = false;
        } else {
            buffer.append(bytes, static_cast<size_t>(count));
        }
        std::vector<std::string> fields;
        while (takeMessage(buffer, fields)) {
            if (fields.empty()) {
                continue;
            }
            std::vector<std::string> rest(fields.begin() + 1, fields.end());
            if (fields[0] == "outcome") {
                ending.outcome = rest;
                cpuAtOutcome = childSeconds(clock, haveClock, start);
            } else if (fields[0] == "time") {
                ending.time = rest;
            } else if (fields[0] == "crash" && rest.size() == 2) {
                std::string size = rest[1] == "0" ? "" : " of " + sizeName(std::stoull(rest[1]));
                ending.crash = "the stack" + size + " overflowed";
                ending.overflowed = true;
            } else if (fields[0] == "error" && !rest.empty()) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                if (announced) {
                    fprintf(stderr, " failed\n");
                }
                toolFailure(rest[0]);
            }
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ending.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::string errors;
    ssize_t count = 0;
    while (errors.size() < 4096 && (count = read(errorsFd, bytes, sizeof bytes)) > 0) {
        errors.append(bytes, static_cast<size_t>(count));
    }
    ending.stderrLine = errors.substr(0, errors.find('\n'));
    if (ending.kind == Ending::OutOfTime) {
        ending.outcome.clear();
    } else if (!ending.outcome.empty()) {
        // The first run's outcome stands; a repeat that did not end well
        // only loses the time.
        ending.kind = Ending::Finished;
        bool clean = !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean) {
            ending.time.clear();
        }
    } else if (WIFSIGNALED(status)) {
        ending.kind = Ending::Crashed;
        if (ending.crash.empty()) {
            ending.crash = signalName(WTERMSIG(status));
        }
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        ending.kind = Ending::Stopped;
        ending.exitStatus = WEXITSTATUS(status);
    } else {
        ending.kind = Ending::NoOutcome;
    }
    if (announced) {
        switch (ending.kind) {
            case Ending::Finished:
                fprintf(stderr, " done in %.1f s\n", ending.seconds);
                break;
            case Ending::OutOfTime:
                fprintf(stderr, " out of time\n");
                break;
            case Ending::Crashed:
                fprintf(stderr, " crashed\n");
                break;
            case Ending::Stopped:
                fprintf(stderr, " stopped with exit status %d\n", ending.exitStatus);
                break;
            case Ending::NoOutcome:
                fprintf(stderr, " ended without an outcome\n");
                break;
        }
    }
    return ending;
}

// What a child needs besides its method.
struct ChildPlan {
    bool timed = false;         // send the time of repeated calls too
    int instanceFd = -1;        // for a counting run: the instance, for its standard input
    std::string countingBuild;  // for a counting run: the counting build's path
    int methodIndex = 0;        // for a counting run: which method
};

// Forks a child that runs method (or, with plan.countingBuild, executes the
// counting build on it) and watches it to its end.
inline Ending runInChild(const Method& method, const ChildPlan& plan, double limit) {
    int result[2];
    int errors[2];
    if (pipe(result) != 0 || pipe(errors) != 0) {
        toolFailure(std::string("cannot make a pipe for the method's child: ") + strerror(errno));
    }
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        toolFailure(std::string("cannot start the method's child process: ") + strerror(errno));
    }
    if (child == 0) {
        close(result[0]);
        close(errors[0]);
        dup2(errors[1], STDERR_FILENO);
        close(errors[1]);
        prepareChild(result[1]);
        scratchOutput(result[1]);
        if (plan.countingBuild.empty()) {
            runChild(method, result[1], plan.timed);
        }
        // The counting build reads the instance on its standard input and
        // writes its outcome to descriptor 3.
        // Its frames are larger than the plain build's, and its stack is
        // not what is measured: it gets as much as the system allows, up
        // to 1 GiB, before its memory is laid out by the exec.
        rlimit stack = {};
        if (getrlimit(RLIMIT_STACK, &stack) == 0) {
            rlim_t wanted = rlim_t{1} << 30;
            stack.rlim_cur = stack.rlim_max == RLIM_INFINITY || stack.rlim_max > wanted
                                 ? wanted
                                 : stack.rlim_max;
            setrlimit(RLIMIT_STACK, &stack);
        }
        if (lseek(plan.instanceFd, 0, SEEK_SET) != 0 || dup2(plan.instanceFd, STDIN_FILENO) < 0 ||
            dup2(result[1], 3) < 0) {
            _exit(123);
        }
        std::string index = std::to_string(plan.methodIndex);
        execl(plan.countingBuild.c_str(), plan.countingBuild.c_str(), "--work-of", index.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    runningChild = child;
    close(result[1]);
    close(errors[1]);
    Ending ending = watchChild(child, result[0], errors[0], method.name, limit);
    runningChild = 0;
    close(result[0]);
    close(errors[0]);
    return ending;
}

// In the counting build, with --work-of: the method runs here, in the child
// the plain build watches, and its outcome goes to descriptor 3.
[[noreturn]] inline void workOfChild(const Method& method) {
    prepareChild(3);
    runChild(method, 3, false);
}

}  // namespace compare

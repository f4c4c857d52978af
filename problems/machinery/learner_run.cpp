// Running a learner's program (learner_run.h).

#include "machinery/learner_run.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/learner_sanitizer.h"
#include "machinery/learner_values.h"
#include "machinery/processes.h"
#include "machinery/row.h"
#include "machinery/words.h"

namespace compare {

namespace learner_run {

constexpr int RESULT_FD = 3;
constexpr int CALLS_FD = 4;
constexpr int REPORT_FD = 5;  // the sanitized build's reports

}  // namespace learner_run

// The sanitizers' options (learner_run.h): each stops at its first fault,
// with the exit status 86 (UBSan's faults in the learner's code are compiled
// unrecoverable: halt_on_error=0 lets the driver wake its runtime with one
// it recovers from); the report unsymbolised (learner_sanitizer.h), its
// stacks unwound by the unwinding tables, not by frame pointers, which the
// system's libraries do not keep; the program's own handler catches a stack
// overflow, as in the other builds; leaks are no fault of a row's; the
// allocator refuses a block larger than the memory limit, and the driver
// limits the heap.
void sanitizedEnvironment(long long memoryMiB, SanitizedEnvironment& made) {
    std::vector<std::string>& environment = made.entries;
    for (char** entry = environ; *entry != nullptr; entry++) {
        std::string text = *entry;
        if (text.rfind("ASAN_OPTIONS=", 0) != 0 && text.rfind("UBSAN_OPTIONS=", 0) != 0 &&
            text.rfind("LSAN_OPTIONS=", 0) != 0) {
            environment.push_back(text);
        }
    }
    environment.push_back(
        "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:exitcode=86:detect_leaks=0:"
        "symbolize=0:fast_unwind_on_fatal=0:print_summary=0:color=never:handle_segv=0:"
        "handle_sigbus=0:handle_sigfpe=0:handle_abort=0:handle_sigill=0:"
        "allocator_may_return_null=0:max_allocation_size_mb=" +
        std::to_string(memoryMiB));
    environment.push_back(
        "UBSAN_OPTIONS=halt_on_error=0:exitcode=86:print_stacktrace=1:symbolize=0:"
        "fast_unwind_on_fatal=0:print_summary=0:color=never");
    for (std::string& entry : environment) {
        made.pointers.push_back(&entry[0]);
    }
    made.pointers.push_back(nullptr);
}

namespace learner_run {

// Sets the soft and hard limits together, lowered to the current hard limit when that is smaller,
// because an unprivileged process cannot raise it and the whole call would fail.
void limit(int resource, rlim_t value) {
    rlimit wanted = {value, value};
    rlimit now = {};
    if (getrlimit(resource, &now) == 0 && now.rlim_max != RLIM_INFINITY && now.rlim_max < value) {
        wanted = {now.rlim_max, now.rlim_max};
    }
    setrlimit(resource, &wanted);
}

// In the child: the limits, the descriptors, then the program. The
// sanitized build (environment not empty) gets its report file and no
// limit of its address space, which its sanitizer reserves by terabytes:
// its heap is limited by its driver.
[[noreturn]] void execLearner(const LearnerProgram& program, const LearnerCall& call, bool timed,
                              bool counting, int resultFd, int input, int reportFd,
                              char* const* environment) {
    if (counting) {
        execProgram(program, program.counting, {"row", "--functions", program.functions},
                    call.stackKiB, {input, resultFd, -1, -1});
    }
    if (environment != nullptr) {
        execProgram(program, program.sanitized,
                    {"row", "--heap", std::to_string(program.memoryMiB)}, call.stackKiB,
                    {input, resultFd, -1, reportFd}, environment);
    }
    std::vector<std::string> arguments = {"row"};
    if (timed) {
        arguments.emplace_back("--timed");
    }
    execProgram(program, program.plain, arguments, call.stackKiB, {input, resultFd, -1});
}

// What a run that ended without an answer says, in the row's words.
std::string endedText(const LearnerProgram& program, const Ending& ending, double seconds) {
    std::string memory = "ran out of memory (" + std::to_string(program.memoryMiB) +
                         " MiB; --memory MiB gives more)";
    if (ending.report.size() == 3 && ending.report[0] == "memory") {
        return memory;
    }
    if (!ending.sanitizer.empty()) {
        std::string text = sanitizerText(program, ending.sanitizer, ending.report, memory);
        if (!text.empty()) {
            return text;
        }
    }
    if (ending.report.size() == 3 && ending.report[0] == "exception") {
        if (ending.report[1] == "std::bad_alloc") {
            return memory;
        }
        return "threw " + ending.report[1] +
               (ending.report[2].empty() ? "" : ": " + ending.report[2]);
    }
    if (ending.kind == Ending::Crashed && ending.crash == "killed") {
        // The processor-time limit of the exec's own: the watcher's came
        // first or the program was killed for its memory.
        return "crashed: killed (out of memory or time)";
    }
    if (ending.kind == Ending::Stopped && ending.exitStatus == 127) {
        return "cannot start its program " + program.plain;
    }
    return endingText(ending, seconds);
}

// The work figure from the counting build's run, which may take ten times
// the first run, and the limit: the calls of the file's functions, or what
// the problem makes of the counts.
std::string countedWork(const LearnerProgram& program, const LearnerCall& call, double first,
                        double timeout) {
    if (program.counting.empty()) {
        return "not counted: no counting build of " + program.path;
    }
    // The limit grows with the first run: a timeout of 10 and a first run of 0.5 seconds allow 15.
    Ending work = runLearner(program, call, timeout + 10 * first, false, true);
    if (work.kind != Ending::Finished || work.outcome.size() != 6) {
        return work.kind == Ending::OutOfTime ? "not counted: the counting build ran out of time"
                                              : "not counted: " + endedText(program, work, timeout);
    }
    // Fields 3 and 5 can be read because the check above let through only outcomes of exactly six.
    LearnerCounts counts;
    counts.calls = strtoll(work.outcome[3].c_str(), nullptr, 10);
    counts.deepest = strtoll(work.outcome[5].c_str(), nullptr, 10);
    return call.work ? call.work(counts, program.path) : callsOfFile(counts, program.path);
}

}  // namespace learner_run

[[noreturn]] void execProgram(const LearnerProgram& program, const std::string& path,
                              const std::vector<std::string>& arguments, int stackKiB,
                              const LearnerDescriptors& descriptors, char* const* environment) {
    using learner_run::limit;
    // The program's words made before the limits: nothing is allocated
    // after them (the address-space limit may leave no room for it).
    std::vector<char*> words = {const_cast<char*>(path.c_str())};
    for (const std::string& word : arguments) {
        words.push_back(const_cast<char*>(word.c_str()));
    }
    words.push_back(nullptr);
    dieWithParent();
    // The hunt ignores SIGPIPE for itself (learner_hunt.cpp), not for the
    // program.
    signal(SIGPIPE, SIG_DFL);
    // Each descriptor first moved above the ones it goes to, so that none
    // is written over before it has moved; the rest closed.
    constexpr int DESCRIPTORS = 4;
    const int given[DESCRIPTORS] = {descriptors.input, descriptors.results, descriptors.calls,
                                    descriptors.report};
    const int wanted[DESCRIPTORS] = {STDIN_FILENO, learner_run::RESULT_FD, learner_run::CALLS_FD,
                                     learner_run::REPORT_FD};
    int moved[DESCRIPTORS] = {-1, -1, -1, -1};
    for (int k = 0; k < DESCRIPTORS; k++) {
        if (given[k] >= 0 && (moved[k] = fcntl(given[k], F_DUPFD, 10)) < 0) {
            _exit(123);
        }
        if (given[k] > learner_run::REPORT_FD) {
            close(given[k]);
        }
    }
    int devNull = open("/dev/null", O_RDWR);
    if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0 || dup2(devNull, STDERR_FILENO) < 0) {
        _exit(123);
    }
    for (int k = 0; k < DESCRIPTORS; k++) {
        // Standard input is /dev/null where none is given.
        int from = moved[k] >= 0 ? moved[k] : k == 0 ? devNull : -1;
        if (from < 0) {
            close(wanted[k]);
        } else if (dup2(from, wanted[k]) < 0 || (from == moved[k] && close(from) != 0)) {
            _exit(123);
        }
    }
    if (devNull > learner_run::REPORT_FD) {
        close(devNull);
    }
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, rlim_t{1} << 20);
    // The sanitized build (an environment given) reserves its address
    // space by terabytes: its driver limits its heap instead.
    if (environment == nullptr) {
        limit(RLIMIT_AS, static_cast<rlim_t>(program.memoryMiB) << 20);
    }
    // The processor time is the watcher's to limit (watch.h): a limit
    // set here would also stop the process's own clock on some kernels,
    // and the driver times the calls with it.
    if (stackKiB > 0) {
        rlimit stack = {};
        getrlimit(RLIMIT_STACK, &stack);
        stack.rlim_cur = static_cast<rlim_t>(stackKiB) << 10;
        setrlimit(RLIMIT_STACK, &stack);
    }
    if (environment != nullptr) {
        execve(path.c_str(), words.data(), environment);
    } else {
        execv(path.c_str(), words.data());
    }
    _exit(127);
}

Ending runLearner(const LearnerProgram& program, const LearnerCall& call, double limit, bool timed,
                  bool counting) {
    using namespace learner_run;
    int inputFd = callInput(call);
    const bool sanitized = !counting && !program.sanitized.empty();
    int reportFd = -1;
    SanitizedEnvironment environment;
    if (sanitized) {
        reportFd = anonymousFile();
        if (reportFd < 0) {
            toolFailure("cannot make a temporary file in " + temporaryFolder() +
                        " for the sanitizers' report");
        }
        sanitizedEnvironment(program.memoryMiB, environment);
    }
    int result[2];
    int errors[2];
    makePipe(result, "your program");
    makePipe(errors, "your program");
    pid_t child = startChild("your program");
    if (child == 0) {
        close(result[0]);
        close(errors[0]);
        close(errors[1]);
        execLearner(program, call, timed, counting, result[1], inputFd, reportFd,
                    sanitized ? environment.pointers.data() : nullptr);
    }
    close(inputFd);
    close(result[1]);
    close(errors[1]);
    Ending ending = watchChild(child, result[0], errors[0], program.path, limit);
    close(result[0]);
    close(errors[0]);
    if (reportFd >= 0) {
        readWhole(reportFd, ending.sanitizer);
        close(reportFd);
    }
    return ending;
}

int callInput(const LearnerCall& call) {
    std::string input;
    std::string bytes;
    values::put(bytes, 0);
    values::put(input, bytes + call.arguments);
    int fd = anonymousFile();
    if (fd < 0 || !writeAll(fd, input.data(), input.size()) || lseek(fd, 0, SEEK_SET) != 0) {
        toolFailure("cannot write a call of your function to a temporary file in " +
                    temporaryFolder());
    }
    return fd;
}

Outcome learnerOutcome(const LearnerProgram& program, const LearnerCall& call, const Ending& ending,
                       double limit) {
    if (ending.kind == Ending::Finished && !ending.outcome.empty()) {
        return call.judge(ending.outcome[0]);
    }
    Outcome outcome;
    outcome.answer = learner_run::endedText(program, ending, limit);
    // A fault the sanitizer found says so; memory running out is the same
    // row in every build.
    bool fault = !ending.sanitizer.empty() && outcome.answer.rfind("ran out of memory", 0) != 0;
    outcome.verdict = fault ? "the sanitizer stopped it" : "-";
    outcome.agrees = false;
    return outcome;
}

Row learnerRow(const Method& method, const RunOptions& options) {
    const LearnerProgram& program = *method.learner->program;
    const LearnerCall& call = *method.learner->call;
    Row row;
    row.method = method.name;
    row.how = method.how;
    row.exact = true;
    // The sanitized build is not timed: its times are the sanitizers'.
    const bool timed = options.showTimes && program.sanitized.empty();
    Ending ending = runLearner(program, call, options.timeout, timed);
    Outcome outcome = learnerOutcome(program, call, ending, options.timeout);
    row.answer = outcome.answer;
    row.verdict = outcome.verdict;
    bool finished = ending.kind == Ending::Finished && ending.outcome.size() == 6;
    if (!finished) {
        row.status = ending.kind == Ending::OutOfTime ? Row::OutOfTime : Row::Crashed;
        return row;
    }
    row.status = row.verdict.rfind("not checked", 0) == 0 ? Row::Unchecked
                 : outcome.agrees                         ? Row::Agrees
                                                          : Row::Disagrees;
    double first = strtod(ending.outcome[4].c_str(), nullptr);
    if (timed) {
        row.time =
            formatSeconds(ending.time.empty() ? first : strtod(ending.time[0].c_str(), nullptr));
    }
    row.work = learner_run::countedWork(program, call, first, options.timeout);
    return row;
}

}  // namespace compare

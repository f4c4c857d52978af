// Running a learner's program (learner_run.h).

#include "machinery/learner_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/learner_values.h"
#include "machinery/processes.h"
#include "machinery/row.h"
#include "machinery/words.h"

namespace compare {

namespace learner_run {

constexpr int RESULT_FD = 3;

void limit(int resource, rlim_t value) {
    rlimit wanted = {value, value};
    rlimit now = {};
    if (getrlimit(resource, &now) == 0 && now.rlim_max != RLIM_INFINITY && now.rlim_max < value) {
        wanted = {now.rlim_max, now.rlim_max};
    }
    setrlimit(resource, &wanted);
}

// In the child: the limits, the descriptors, then the program.
[[noreturn]] void execLearner(const LearnerProgram& program, const LearnerCall& call, bool timed,
                              bool counting, int resultFd, int input) {
    dieWithParent();
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0 || dup2(devNull, STDERR_FILENO) < 0 ||
        dup2(input, STDIN_FILENO) < 0 || lseek(STDIN_FILENO, 0, SEEK_SET) != 0) {
        _exit(123);
    }
    if (resultFd != RESULT_FD && (dup2(resultFd, RESULT_FD) < 0 || close(resultFd) != 0)) {
        _exit(123);
    }
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, rlim_t{1} << 20);
    limit(RLIMIT_AS, static_cast<rlim_t>(program.memoryMiB) << 20);
    // The processor time is the watcher's to limit (watch.h): a limit
    // set here would also stop the process's own clock on some kernels,
    // and the driver times the calls with it.
    if (call.stackKiB > 0) {
        rlimit stack = {};
        getrlimit(RLIMIT_STACK, &stack);
        stack.rlim_cur = static_cast<rlim_t>(call.stackKiB) << 10;
        setrlimit(RLIMIT_STACK, &stack);
    }
    if (counting) {
        execl(program.counting.c_str(), program.counting.c_str(), "row", "--functions",
              program.functions.c_str(), static_cast<char*>(nullptr));
    } else {
        execl(program.plain.c_str(), program.plain.c_str(), "row", timed ? "--timed" : nullptr,
              static_cast<char*>(nullptr));
    }
    _exit(127);
}

// What a run that ended without an answer says, in the row's words.
std::string endedText(const LearnerProgram& program, const Ending& ending, double seconds) {
    if (ending.report.size() == 3 && ending.report[0] == "exception") {
        if (ending.report[1] == "std::bad_alloc") {
            return "ran out of memory (" + std::to_string(program.memoryMiB) +
                   " MiB; --memory MiB gives more)";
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
    Ending work = runLearner(program, call, timeout + 10 * first, false, true);
    if (work.kind != Ending::Finished || work.outcome.size() != 6) {
        return work.kind == Ending::OutOfTime ? "not counted: the counting build ran out of time"
                                              : "not counted: " + endedText(program, work, timeout);
    }
    LearnerCounts counts;
    counts.calls = strtoll(work.outcome[3].c_str(), nullptr, 10);
    counts.deepest = strtoll(work.outcome[5].c_str(), nullptr, 10);
    return call.work ? call.work(counts, program.path) : callsOfFile(counts, program.path);
}

}  // namespace learner_run

Ending runLearner(const LearnerProgram& program, const LearnerCall& call, double limit, bool timed,
                  bool counting) {
    using namespace learner_run;
    int inputFd = callInput(call);
    int result[2];
    int errors[2];
    makePipe(result, "your program");
    makePipe(errors, "your program");
    pid_t child = startChild("your program");
    if (child == 0) {
        close(result[0]);
        close(errors[0]);
        close(errors[1]);
        execLearner(program, call, timed, counting, result[1], inputFd);
    }
    close(inputFd);
    close(result[1]);
    close(errors[1]);
    Ending ending = watchChild(child, result[0], errors[0], program.path, limit);
    close(result[0]);
    close(errors[0]);
    return ending;
}

int callInput(const LearnerCall& call) {
    std::string input;
    std::string bytes;
    values::put(bytes, 0);
    values::put(input, bytes + call.arguments);
    int fd = anonymousFile();
    if (fd < 0 || !writeAll(fd, input.data(), input.size())) {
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
    outcome.verdict = "-";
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
    Ending ending = runLearner(program, call, options.timeout, options.showTimes);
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
    if (options.showTimes) {
        row.time =
            formatSeconds(ending.time.empty() ? first : strtod(ending.time[0].c_str(), nullptr));
    }
    row.work = learner_run::countedWork(program, call, first, options.timeout);
    return row;
}

}  // namespace compare

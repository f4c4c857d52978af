// One method's row of the table (row.h).

#include "machinery/row.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "machinery/child.h"
#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/learner_run.h"
#include "machinery/method_child.h"
#include "machinery/words.h"

namespace compare {

namespace {

// Runs method k once more in the counting build, for its work figure.
Ending countWork(const Method& method, size_t k, double limit, const RowRuns& runs) {
    if (runs.countingBuild.empty()) {
        return Ending();
    }
    ChildPlan plan;
    plan.instanceFd = runs.instanceFd;
    plan.countingBuild = runs.countingBuild;
    plan.methodIndex = static_cast<int>(k);
    Ending work = runInChild(method, plan, limit);
    if (work.outcome.size() != OUTCOME_FIELDS) {
        work.kind = work.kind == Ending::Finished ? Ending::NoOutcome : work.kind;
    }
    return work;
}

// What the work cell says of a counting run that ended without a figure.
std::string notCounted(const Ending& work, double timeout) {
    return work.kind == Ending::OutOfTime
               ? "not counted: the counting run " + endingText(work, timeout)
               : "not counted: " + endingText(work, timeout);
}

// The row of a method that ended without an outcome; for a stack overflow,
// how deep the recursion wanted to go: the counting build has room for it,
// and counts the open calls of the watched function.
void failedRow(Row& row, const Ending& ending, const Method& method, size_t k,
               const RunOptions& options, const RowRuns& runs) {
    row.answer = endingText(ending, options.timeout);
    row.verdict = "-";
    row.status = ending.kind == Ending::OutOfTime ? Row::OutOfTime : Row::Crashed;
    if (ending.overflowed) {
        Ending work = countWork(method, k, options.timeout, runs);
        if (work.kind == Ending::Finished && work.outcome[5] != "0") {
            row.answer += " (the recursion goes " + work.outcome[5] + " calls deep)";
            row.work = work.outcome[3];
        } else if (work.kind == Ending::OutOfTime) {
            row.work = notCounted(work, options.timeout);
        }
    }
}

// The work figure, from the counting build. It runs several times slower
// than the plain build, under the same limit of processor time as the
// first run, so that a method costs at most twice --timeout.
void countedWork(Row& row, const Method& method, size_t k, const RunOptions& options,
                 const RowRuns& runs) {
    if (runs.countingBuild.empty()) {
        row.work = "not counted: no counting build beside the tool";
        return;
    }
    Ending work = countWork(method, k, options.timeout, runs);
    row.work = work.kind == Ending::Finished ? work.outcome[3] : notCounted(work, options.timeout);
}

// The time per call: the median batch's, with the spread of the middle
// half of the batches; a first run timed by itself (or whose repeats were
// lost) has none (-1).
void timeOf(Row& row, const Ending& ending, double first) {
    row.seconds = first;
    row.spread = -1;
    if (ending.time.size() >= 4 && ending.time[1] != "1") {
        row.seconds = strtod(ending.time[0].c_str(), nullptr);
        double low = strtod(ending.time[2].c_str(), nullptr);
        double high = strtod(ending.time[3].c_str(), nullptr);
        row.spread = row.seconds > 0 ? (high - low) / 2 / row.seconds : 0;
    }
    row.time = formatSeconds(row.seconds);
    if (row.spread >= 0) {
        row.time += " " + formatSpread(row.spread);
    }
}

}  // namespace

RowRuns rowRuns(const std::string& instance) {
    RowRuns runs;
    runs.instanceFd = anonymousFile();
    if (runs.instanceFd < 0 || !writeAll(runs.instanceFd, instance.data(), instance.size())) {
        toolFailure("cannot write the instance to a temporary file in " + temporaryFolder() + ": " +
                    strerror(errno));
    }
    runs.countingBuild = besideTool("_counting", X_OK);
    return runs;
}

std::string endingText(const Ending& ending, double timeout) {
    switch (ending.kind) {
        case Ending::OutOfTime: {
            char text[160];
            if (ending.waited > 0) {
                snprintf(text, sizeof text,
                         "ran out of time: it waited (asleep or blocked) for %.0f s of the clock, "
                         "under %g s of processor time",
                         ending.waited, timeout);
            } else {
                snprintf(text, sizeof text,
                         "ran out of time (%g s of processor time; --timeout S gives more)",
                         timeout);
            }
            return text;
        }
        case Ending::Crashed:
            return "crashed: " + ending.crash;
        case Ending::Stopped:
            return "stopped with exit status " + std::to_string(ending.exitStatus) +
                   (ending.stderrLine.empty() ? "" : ": " + ending.stderrLine);
        default:
            return "no outcome from the child process";
    }
}

Row runMethod(const std::vector<Method>& methods, size_t k, const RunOptions& options,
              const RowRuns& runs) {
    const Method& method = methods[k];
    if (method.learner) {
        return learnerRow(method, options);
    }
    Row row;
    row.method = method.name;
    row.how = method.how;
    row.exact = method.exact;
    if (!method.notRun.empty()) {
        row.answer = "not run: " + method.notRun;
        return row;
    }
    ChildPlan plan;
    plan.timed = options.showTimes;
    Ending ending = runInChild(method, plan, options.timeout);
    if (ending.kind != Ending::Finished || ending.outcome.size() != OUTCOME_FIELDS) {
        failedRow(row, ending, method, k, options, runs);
        return row;
    }
    row.answer = ending.outcome[0];
    row.verdict = ending.outcome[1];
    bool agrees = ending.outcome[2] == "1";
    row.status = row.verdict.rfind("not checked", 0) == 0 ? Row::Unchecked
                 : agrees                                 ? Row::Agrees
                                                          : Row::Disagrees;
    double first = strtod(ending.outcome[4].c_str(), nullptr);
    if (options.showTimes) {
        timeOf(row, ending, first);
    }
    if (!ending.outcome[3].empty()) {
        countedWork(row, method, k, options, runs);
    }
    return row;
}

}  // namespace compare

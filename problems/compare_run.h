// Running every method of a problem and printing its table: each method in
// a child process of the plain build (its answer and time), then, for a
// method with a work figure, once more in the counting build.
//
// Cost: per method, its first run, its timing repeats (at most about a
// fifth of a second) and, where it counts work, one run in the counting
// build.

#pragma once

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "compare_child.h"
#include "compare_command_line.h"
#include "compare_page.h"
#include "compare_table.h"
#include "compare_trace.h"

namespace compare {

inline std::string formatSeconds(double seconds) {
    char text[32];
    if (seconds < 1e-6) {
        snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    } else if (seconds < 1) {
        snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    } else {
        snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

// The counting build of this tool: the same path with "_counting" added.
inline std::string countingBuildPath() {
    char self[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return "";
    }
    std::string path(self, static_cast<size_t>(length));
    path += "_counting";
    return access(path.c_str(), X_OK) == 0 ? path : "";
}

// The instance, in an anonymous file that a counting run reads as its
// standard input.
inline int instanceFile(const std::string& text) {
    int fd = anonymousFile();
    if (fd < 0 || !writeAll(fd, text.data(), text.size())) {
        toolFailure("cannot write the instance to a temporary file in " + temporaryFolder() + ": " +
                    strerror(errno));
    }
    return fd;
}

inline std::string endingText(const Ending& ending, const Options& options) {
    switch (ending.kind) {
        case Ending::OutOfTime: {
            char text[96];
            snprintf(text, sizeof text,
                     "ran out of time (%g s of processor time; --timeout S gives more)",
                     options.timeout);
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

// Runs method k once more in the counting build, for its work figure.
inline Ending countWork(const Method& method, size_t k, double limit, int instanceFd,
                        const std::string& countingBuild) {
    if (countingBuild.empty()) {
        return Ending();
    }
    ChildPlan plan;
    plan.instanceFd = instanceFd;
    plan.countingBuild = countingBuild;
    plan.methodIndex = static_cast<int>(k);
    Ending counted = runInChild(method, plan, limit);
    if (counted.outcome.size() != OUTCOME_FIELDS) {
        counted.kind = counted.kind == Ending::Finished ? Ending::NoOutcome : counted.kind;
    }
    return counted;
}

// Runs method k in a child process and turns what happened into a row.
inline Row runMethod(const std::vector<Method>& methods, size_t k, const Options& options,
                     int instanceFd, const std::string& countingBuild) {
    const Method& method = methods[k];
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
        row.answer = endingText(ending, options);
        row.verdict = "-";
        row.status = ending.kind == Ending::OutOfTime ? Row::OutOfTime : Row::Crashed;
        if (ending.overflowed) {
            // How deep the recursion wanted to go: the counting build has
            // room for it, and counts the open calls of the watched function.
            Ending counted =
                countWork(method, k, options.timeout + options.timeout, instanceFd, countingBuild);
            if (counted.kind == Ending::Finished && counted.outcome[5] != "0") {
                row.answer += " (the recursion goes " + counted.outcome[5] + " calls deep)";
                row.work = counted.outcome[3];
            }
        }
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
        row.time =
            formatSeconds(ending.time.empty() ? first : strtod(ending.time[0].c_str(), nullptr));
    }
    if (ending.outcome[3].empty()) {
        return row;
    }
    // The work figure, from the counting build. It runs slower than the
    // plain build: it may take ten times the first run, and the limit.
    if (countingBuild.empty()) {
        row.work = "not counted: no counting build beside the tool";
        return row;
    }
    Ending counted = countWork(method, k, options.timeout + 10 * first, instanceFd, countingBuild);
    if (counted.kind == Ending::Finished) {
        row.work = counted.outcome[3];
    } else {
        row.work = counted.kind == Ending::OutOfTime
                       ? "not counted: the counting build ran out of time"
                       : "not counted: " + endingText(counted, options);
    }
    return row;
}

// Output that cannot be written is the tool's failure, not a table.
inline void checkOutput() {
    if (fflush(stdout) != 0 || ferror(stdout)) {
        int error = errno;
        clearerr(stdout);
        toolFailure(std::string("cannot write the table to standard output: ") + strerror(error));
    }
}

// Runs every method and prints the table under its heading, then the
// traces asked for (compare_trace.h); with --html, writes the page too;
// returns the exit status. In the counting build (or the trace build) with
// --work-of, runs that one method for its work figure (or under the
// debugger) instead.
inline int runAll(const std::string& heading, const std::vector<Method>& methods,
                  const Options& options, const std::vector<Tracer>& tracers = {}) {
    if (options.workOf >= 0) {
        if (static_cast<size_t>(options.workOf) >= methods.size()) {
            toolFailure("no method " + std::to_string(options.workOf));
        }
        workOfChild(methods[static_cast<size_t>(options.workOf)]);
    }
    bool json = options.traceFormat == "json";
    // The page draws every method's steps: --html traces too, and --trace
    // prints them as well.
    bool tracing = options.trace || !options.htmlPage.empty();
    TraceTools tools;
    if (tracing) {
        bool known = options.traceMethod.empty();
        for (const Method& method : methods) {
            known = known || method.name == options.traceMethod;
        }
        if (!known) {
            std::string names;
            for (const Method& method : methods) {
                addName(names, method.name);
            }
            fprintf(stderr, "%s: command line: --trace: no method '%s' here (the methods: %s)\n",
                    toolName().c_str(), options.traceMethod.c_str(), names.c_str());
            exit(BAD_INSTANCE);
        }
        tools = traceTools();
    }
    killChildOnSignals();
    auto started = std::chrono::steady_clock::now();
    bool page = !options.htmlPage.empty();
    if (page) {
        checkPagePath(options.htmlPage);
    }
    if (!json) {
        printf("%s\n\n", heading.c_str());
        checkOutput();
    }
    std::string countingBuild = countingBuildPath();
    int instanceFd = instanceFile(options.instance);
    std::vector<Row> rows;
    for (size_t k = 0; k < methods.size(); k++) {
        rows.push_back(runMethod(methods, k, options, instanceFd, countingBuild));
    }
    int status = ALL_AGREE;
    std::string summary = summaryLine(rows, status);
    if (!json) {
        printRows(rows, options.showTimes);
        printf("\n%s\n", summary.c_str());
        checkOutput();
    }
    std::vector<TraceResult> traces;
    for (size_t k = 0; tracing && k < methods.size(); k++) {
        if (options.traceMethod.empty() || options.traceMethod == methods[k].name) {
            Tracer tracer = tracerOf(tracers, methods[k].name);
            traces.push_back(traceMethod(tools, tracer, rows[k], k, instanceFd, options));
            if (options.trace && !json) {
                printTrace(traces.back(), options.traceLimit);
                checkOutput();
            }
        }
    }
    close(instanceFd);
    if (json || page) {
        std::string document = traceDocument(
            {problemWord(), heading, options.instance, rows, options.showTimes, summary, status},
            tracesJson(traces));
        if (json) {
            fputs(document.c_str(), stdout);
            checkOutput();
        }
        if (page) {
            writePage(options.htmlPage, document, started);
        }
    }
    return status;
}

}  // namespace compare

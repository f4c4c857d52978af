// ./compare PROBLEM FILE (run.h).

#include "machinery/run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "machinery/document.h"
#include "machinery/failure.h"
#include "machinery/learner_trace.h"
#include "machinery/page.h"
#include "machinery/processes.h"
#include "machinery/row.h"
#include "machinery/status.h"
#include "machinery/table.h"
#include "machinery/trace.h"
#include "machinery/trace_json.h"
#include "machinery/trace_text.h"
#include "machinery/words.h"

namespace compare {

namespace {

// The rows that --trace METHOD names (a name or a row number, from 1), or
// every row; a METHOD that names none is refused.
std::vector<size_t> tracedRows(const std::vector<Method>& methods, const std::string& name) {
    // The result holds indexes into methods. runTable pushes one row per method in the same order,
    // so an index found here also picks that method's row.
    std::vector<size_t> rows = methodsNamed(methods, name);
    if (rows.empty()) {
        std::string names;
        for (const Method& method : methods) {
            addName(names, method.name);
        }
        refuseCommandLine("--trace: no method '" + name + "' here (the methods: " + names +
                          "; or their row numbers, from 1)");
    }
    return rows;
}

// Traces the rows asked for, printing each as text unless the document is
// wanted instead; a trace that failed is said on standard error too.
std::vector<TraceResult> traceAll(const std::vector<Method>& methods,
                                  const std::vector<Tracer>& tracers, const std::vector<Row>& rows,
                                  const std::vector<size_t>& traced, const TraceTools& tools,
                                  int instanceFd, const RunOptions& run,
                                  const TraceOptions& trace) {
    std::vector<TraceResult> traces;
    // The traces keep the order of traced, and k serves both methods and rows, so rows must
    // already hold an entry for every index in traced.
    for (size_t k : traced) {
        const Method& method = methods[k];
        // A learner's method is traced without a Tracer and without instanceFd; any other method
        // has its Tracer looked up by its name.
        traces.push_back(method.learner != nullptr
                             ? traceLearner(tools, method, rows[k], k, trace.limit, run.timeout)
                             : traceMethod(tools, tracerNamed(tracers, method.name), rows[k], k,
                                           instanceFd, trace.limit, run.timeout));
        // Each text trace is printed as soon as it is made, before the next one starts. With JSON
        // wanted, the traces are only collected here and go out inside the document.
        if (trace.trace && !trace.json) {
            printTrace(traces.back(), trace.limit, run.timeout);
            checkOutput();
        }
        // A failed trace does not end the loop: it stays in the result, where runTable finds it
        // and changes the exit status. Rows are numbered from 1 in messages, hence k + 1.
        if (traces.back().failed) {
            fprintf(stderr, "%s: the trace of %s (row %zu) failed: %s\n", toolName().c_str(),
                    methods[k].name.c_str(), k + 1, traces.back().note.c_str());
        }
    }
    return traces;
}

}  // namespace

int runTable(const Methods& methods, const std::vector<Tracer>& tracers,
             const std::string& instance, const RunOptions& run, const TraceOptions& trace) {
    TraceTools tools;
    std::vector<size_t> traced;
    // The names are looked up before any method runs, so a wrong METHOD is found without waiting
    // for the runs. With no trace wanted, tools stays as constructed and is not used.
    if (trace.traced()) {
        traced = tracedRows(methods.list, trace.method);
        tools = traceTools();
    }
    // Done before the first runMethod, so that it is already in force when the first child starts.
    killChildOnSignals();
    // Taken before the runs and handed to writePage at the end, so the span it measures includes
    // the methods and their traces.
    auto started = std::chrono::steady_clock::now();
    bool page = !trace.page.empty();
    if (page) {
        // The path is checked ahead of the runs, since the page itself is written only after all
        // of them.
        checkPagePath(trace.page);
    }
    // JSON and CSV each replace the heading, the table and the summary line, so those never mix
    // with output meant for a program.
    bool asText = !trace.json && !trace.csv;
    if (asText) {
        printf("%s\n\n", methods.heading.c_str());
        checkOutput();
    }
    // The descriptor in runs serves the counting runs and then the traces, so it must stay open
    // until traceAll has returned.
    RowRuns runs = rowRuns(instance);
    std::vector<Row> rows;
    for (size_t k = 0; k < methods.list.size(); k++) {
        rows.push_back(runMethod(methods.list, k, run, runs));
    }
    // summaryLine overwrites this through its reference parameter; the document and the return
    // value both use the result.
    int status = ALL_AGREE;
    std::string summary = summaryLine(rows, status);
    if (asText) {
        printRows(rows, run.showTimes);
        printf("\n%s\n", summary.c_str());
        checkOutput();
    } else if (trace.csv) {
        fputs(csvRows(rows, run.showTimes).c_str(), stdout);
        checkOutput();
    }
    std::vector<TraceResult> traces;
    if (trace.traced()) {
        traces = traceAll(methods.list, tracers, rows, traced, tools, runs.instanceFd, run, trace);
        // One failed trace is enough for TOOL_ERROR, whatever the table gave: a status of
        // DISAGREED (1) becomes 5. Later traces that succeed leave it so.
        for (const TraceResult& result : traces) {
            status = result.failed ? TOOL_ERROR : status;
        }
    }
    close(runs.instanceFd);
    // Built last because it carries the final status and the traces. JSON output and the page
    // share the same string; a page asked for without JSON comes on top of the text or CSV already
    // printed.
    if (trace.json || page) {
        std::string document = traceDocument({problemWord(),
                                              methods.heading,
                                              instance,
                                              rows,
                                              run.showTimes,
                                              summary,
                                              status,
                                              trace.mode,
                                              {},
                                              trace.members},
                                             tracesJson(traces));
        if (trace.json) {
            fputs(document.c_str(), stdout);
            checkOutput();
        }
        if (page) {
            writePage(trace.page, document, started);
        }
    }
    return status;
}

}  // namespace compare

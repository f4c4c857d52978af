// ./compare PROBLEM FILE (run.h).

#include "machinery/run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "machinery/document.h"
#include "machinery/failure.h"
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

// --trace METHOD must name a method of the table.
void checkTraced(const std::vector<Method>& methods, const std::string& name) {
    if (name.empty()) {
        return;
    }
    std::string names;
    for (const Method& method : methods) {
        if (method.name == name) {
            return;
        }
        addName(names, method.name);
    }
    refuseCommandLine("--trace: no method '" + name + "' here (the methods: " + names + ")");
}

// Traces the methods asked for, printing each as text unless the document
// is wanted instead.
std::vector<TraceResult> traceAll(const std::vector<Method>& methods,
                                  const std::vector<Tracer>& tracers, const std::vector<Row>& rows,
                                  const TraceTools& tools, int instanceFd, const RunOptions& run,
                                  const TraceOptions& trace) {
    std::vector<TraceResult> traces;
    for (size_t k = 0; k < methods.size(); k++) {
        if (!trace.method.empty() && trace.method != methods[k].name) {
            continue;
        }
        traces.push_back(traceMethod(tools, tracerNamed(tracers, methods[k].name), rows[k], k,
                                     instanceFd, trace.limit, run.timeout));
        if (trace.trace && !trace.json) {
            printTrace(traces.back(), trace.limit);
            checkOutput();
        }
    }
    return traces;
}

}  // namespace

int runTable(const Methods& methods, const std::vector<Tracer>& tracers,
             const std::string& instance, const RunOptions& run, const TraceOptions& trace) {
    TraceTools tools;
    if (trace.traced()) {
        checkTraced(methods.list, trace.method);
        tools = traceTools();
    }
    killChildOnSignals();
    auto started = std::chrono::steady_clock::now();
    bool page = !trace.page.empty();
    if (page) {
        checkPagePath(trace.page);
    }
    bool asText = !trace.json && !trace.csv;
    if (asText) {
        printf("%s\n\n", methods.heading.c_str());
        checkOutput();
    }
    RowRuns runs = rowRuns(instance);
    std::vector<Row> rows;
    for (size_t k = 0; k < methods.list.size(); k++) {
        rows.push_back(runMethod(methods.list, k, run, runs));
    }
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
        traces = traceAll(methods.list, tracers, rows, tools, runs.instanceFd, run, trace);
    }
    close(runs.instanceFd);
    if (trace.json || page) {
        std::string document = traceDocument({problemWord(),
                                              methods.heading,
                                              instance,
                                              rows,
                                              run.showTimes,
                                              summary,
                                              status,
                                              "",
                                              {}},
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

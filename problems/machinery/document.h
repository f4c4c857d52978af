// The run's document, the JSON that --trace-format json prints and the
// page of --html holds: the problem, the heading, the instance, the table,
// the summary, the exit status and each method's traced steps. The growth
// (--growth) writes one too: its family as the instance, a row a method,
// and a picture of its sizes where the table has a trace.

#pragma once

#include <string>
#include <vector>

#include "machinery/table.h"

namespace compare {

// What the document holds besides the traces.
struct PageRun {
    std::string problem;   // the word ./compare takes, e.g. "knapsack"
    std::string heading;   // the table's heading line
    std::string instance;  // the instance text as read
    std::vector<Row> rows;
    bool showTimes = true;
    std::string summary;  // the summary line
    int status = 0;       // the exit status the run ends with
    // A document of another mode than the table's ("growth") names it and
    // its own columns; empty for the table's.
    std::string mode;
    std::vector<std::string> columns;
    std::string members;  // the mode's own members, as JSON, or empty
};

// The document of a run: traces is the JSON array of the methods' traced
// steps (trace_json.h), "[]" when nothing was traced.
std::string traceDocument(const PageRun& run, const std::string& traces = "[]");

}  // namespace compare

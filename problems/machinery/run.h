// ./compare PROBLEM FILE: every method of the instance in a child process
// of its own, the table and its summary, then the traces asked for, as
// text or with the table as one JSON document; with --html the page too.

#pragma once

#include <string>
#include <vector>

#include "machinery/method.h"
#include "machinery/options.h"
#include "machinery/tracer.h"

namespace compare {

// Runs the methods and prints the table under their heading; instance is
// the instance's text. Returns the exit status.
int runTable(const Methods& methods, const std::vector<Tracer>& tracers,
             const std::string& instance, const RunOptions& run, const TraceOptions& trace);

}  // namespace compare

// One method's trace, ready to print or to write as JSON: the steps its
// tracer made of what the debugger observed, how many were left out, how
// the run under the debugger ended when that was unusual, and whether the
// trace agrees with the run it observed.
//
// Method: a trace is checked when it is made against what the same method
// reported in its row: the steps its work figure counts, and its final
// state against the answer (the tracer's checks, tracer.h). A trace that
// disagrees, or whose probes cannot be placed or read, is not shown: its
// section says so, and the tool's exit status says it failed.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "machinery/debugger.h"
#include "machinery/table.h"
#include "machinery/tracer.h"

namespace compare {

struct TraceResult {
    size_t row = 0;
    std::string method;
    std::string how;
    Picture picture = Picture::None;
    std::string note;     // not traced, and why; or, when failed, why the trace is not shown
    bool failed = false;  // the trace disagrees with its run, or cannot be made
    Trace trace;
    long long shown = 0;    // steps shown
    long long omitted = 0;  // steps known to be left out
    // The debugger stopped the program before its end: at the record
    // limit, or when its time ran out (outOfTime); the steps left out are
    // known (omitted) only when the work figure counts them.
    bool cutShort = false;
    bool outOfTime = false;
    bool restKnown = true;  // omitted counts every step left out
    std::string ending;     // a line on how the run under the debugger ended, when unusual
};

// The tracer of the method named name, or an untraced one.
Tracer tracerNamed(const std::vector<Tracer>& tracers, const std::string& name);

// Traces method index, whose row is row, showing at most limit steps; the
// run under the debugger gets timeout seconds.
TraceResult traceMethod(const TraceTools& tools, const Tracer& tracer, const Row& row, size_t index,
                        int instanceFd, long limit, double timeout);

}  // namespace compare

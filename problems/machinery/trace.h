// One method's trace, ready to print or to write as JSON: the steps its
// tracer made of what the debugger observed, how many were left out, and
// how the run under the debugger ended when that was unusual.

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
    std::string note;  // not traced, and why
    Trace trace;
    long long shown = 0;    // steps shown
    long long omitted = 0;  // steps known to be left out
    bool cutShort = false;  // the debugger stopped the program at the record limit
    std::string ending;     // a line on how the run under the debugger ended, when unusual
};

// The tracer of the method named name, or an untraced one.
Tracer tracerNamed(const std::vector<Tracer>& tracers, const std::string& name);

// Traces method index, whose row is row, showing at most limit steps; the
// run under the debugger gets timeout seconds.
TraceResult traceMethod(const TraceTools& tools, const Tracer& tracer, const Row& row, size_t index,
                        int instanceFd, long limit, double timeout);

}  // namespace compare

// One method's trace (trace.h).

#include "machinery/trace.h"

#include <algorithm>
#include <cstdlib>

#include "machinery/words.h"

namespace compare {

namespace {

TraceResult untracedResult(TraceResult result, const std::string& note) {
    result.note = note;
    result.picture = Picture::None;
    return result;
}

// A trace that the debugger stopped at the limit, of a method whose steps
// are its work's units: the steps left out are known from the work figure.
void countLeftOut(TraceResult& result, const Row& row, long long built) {
    char* end = nullptr;
    long long work = strtoll(row.work.c_str(), &end, 10);
    if (end != row.work.c_str() && *end == ' ' && work >= built) {
        result.omitted = work - result.shown;
        result.cutShort = false;
    }
}

// The line on an unusual end of the run under the debugger, or empty.
std::string endingLine(const Observed& observed) {
    if (observed.ending == "crash") {
        return "the method crashed here: " + signalName(atoi(observed.detail.c_str()));
    }
    if (observed.ending == "late") {
        return "the trace stopped here: the method ran out of time under the debugger";
    }
    if (observed.ending == "error") {
        return "the trace stopped here: " + observed.detail;
    }
    return "";
}

}  // namespace

Tracer tracerNamed(const std::vector<Tracer>& tracers, const std::string& name) {
    for (const Tracer& written : tracers) {
        if (written.method == name) {
            return written;
        }
    }
    return untraced(name, "no trace is written for this method yet");
}

TraceResult traceMethod(const TraceTools& tools, const Tracer& tracer, const Row& row, size_t index,
                        int instanceFd, long limit, double timeout) {
    TraceResult result;
    result.row = index;
    result.method = row.method;
    result.how = row.how;
    result.picture = tracer.picture;
    if (!tracer.note.empty()) {
        return untracedResult(result, "not traced: " + tracer.note);
    }
    if (row.status == Row::NotRun) {
        return untracedResult(result, "not traced: the method is not run on this instance");
    }
    long recordLimit = limit * tracer.recordsPerStep + 8;
    Observed observed = observe(tools, tracer, index, instanceFd, recordLimit, timeout);
    if (observed.ending == "error" && observed.records.empty()) {
        return untracedResult(result, "not traced: the debugger failed: " + observed.detail);
    }
    tracer.build(observed.records, result.trace);
    long long built = static_cast<long long>(result.trace.steps.size());
    result.shown = std::min<long long>(built, limit);
    result.omitted = built - result.shown;
    result.cutShort = observed.ending == "limit";
    if (result.cutShort && tracer.stepsCountWork) {
        countLeftOut(result, row, built);
    }
    result.ending = endingLine(observed);
    return result;
}

}  // namespace compare

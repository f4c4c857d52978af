// One method's trace (trace.h).

#include "machinery/trace.h"

#include <algorithm>
#include <cstdlib>

#include "machinery/words.h"

namespace compare {

namespace {

const char* const NO_LONGER_FIT = ": the probes no longer fit the program";

TraceResult untracedResult(TraceResult result, const std::string& note) {
    result.note = note;
    result.picture = Picture::None;
    return result;
}

// A trace that is not shown, and why.
TraceResult failedResult(TraceResult result, const std::string& why) {
    result = untracedResult(result, why);
    result.failed = true;
    result.trace = Trace();
    result.shown = 0;
    result.omitted = 0;
    result.cutShort = false;
    result.outOfTime = false;
    result.restKnown = true;
    result.ending.clear();
    return result;
}

// The line on an unusual end of the run under the debugger, or empty.
std::string endingLine(const Observed& observed) {
    if (observed.ending == "crash") {
        std::string what = !observed.overflow.empty() ? observed.overflow
                                                      : signalName(atoi(observed.detail.c_str()));
        std::string where = observed.depth > 0 ? " at depth " + std::to_string(observed.depth) : "";
        return "the method crashed here: " + what + where;
    }
    if (observed.ending == "end" && !observed.thrown.empty()) {
        return "the method threw " + observed.thrown + " here";
    }
    if (observed.ending == "late") {
        return "the trace stopped here: the method ran out of time under the debugger";
    }
    return "";
}

// The steps left out of a trace cut short: from the work figure when its
// steps are the work's units, otherwise unknown.
void countLeftOut(TraceResult& result, const Tracer& tracer, const Row& row, long long built) {
    result.restKnown = false;
    if (!tracer.stepsCountWork) {
        return;
    }
    long long work = numberBefore(row.work, "");
    if (work >= built) {
        result.omitted = work - result.shown;
        result.restKnown = true;
    }
}

// What a trace disagrees with in its run, or empty. A whole trace counts
// as many steps as the work figure and ends in the method's answer; one
// cut short counts no more.
std::string disagreement(const Tracer& tracer, const Trace& trace, const Row& row, bool whole) {
    long long work = numberBefore(row.work, "");
    if (tracer.workSteps && work >= 0) {
        long long steps = tracer.workSteps(trace);
        if (whole ? steps != work : steps > work) {
            return std::to_string(steps) + " steps counted, the work figure says " +
                   std::to_string(work);
        }
    }
    if (whole && tracer.agrees && row.status != Row::Crashed && row.status != Row::OutOfTime) {
        return tracer.agrees(trace, row);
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
    // A method whose row crashed is followed past the limit to its crash,
    // so that the trace says where it came and how deep.
    Observed observed =
        observe(tools, tracer, index, instanceFd, recordLimit, timeout, row.status == Row::Crashed);
    if (observed.ending == "error") {
        return failedResult(result,
                            "the trace cannot be made (" + observed.detail + ")" + NO_LONGER_FIT);
    }
    result.trace.row = index;
    tracer.build(observed.records, result.trace);
    long long built = static_cast<long long>(result.trace.steps.size());
    result.shown = std::min<long long>(built, limit);
    result.omitted = built - result.shown;
    result.cutShort = observed.ending == "limit" || observed.ending == "late" || observed.cut;
    result.outOfTime = observed.ending == "late";
    if (result.cutShort) {
        countLeftOut(result, tracer, row, built);
    }
    bool whole = observed.ending == "end" && !observed.cut;
    std::string differs = disagreement(tracer, result.trace, row, whole);
    if (!differs.empty()) {
        return failedResult(result,
                            "the trace does not match the run (" + differs + ")" + NO_LONGER_FIT);
    }
    result.ending = endingLine(observed);
    return result;
}

}  // namespace compare

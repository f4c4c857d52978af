// Running one method under the debugger: gdb runs the trace build beside
// the tool with --work-of, its script (compare_trace.py) stops where the
// method's tracer says, and the records it writes come back.
//
// Method: the requests (the record limit and the probes) go to the script
// in a temporary file, the records come back in another, the instance is
// the trace build's standard input. The debugger and the program under it
// get the method's time limit and ten seconds more for the debugger, in
// processor time: the time they spend stopped (Ctrl-Z) does not count.
//
// Cost: a start of gdb (a few tenths of a second) and a stop of the
// program per record (a few hundred microseconds, most of it gdb's).

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "machinery/tracer.h"

namespace compare {

// The debugger, the trace build and the debugger's script.
struct TraceTools {
    std::string gdb;
    std::string build;
    std::string script;
    // The build's arguments; none: --work-of and the method's index.
    std::vector<std::string> arguments;
    int stackKiB = 0;  // the stack the build runs with; 0: the tool's
};

// Finds gdb, the trace build and the script, or says what is missing and
// ends the tool: before any method runs.
TraceTools traceTools();

// What the debugger gave back: the records, and how the run ended
// ("end", "limit", "crash", "error", "late": out of time).
struct Observed {
    std::vector<Record> records;
    std::string ending;
    std::string detail;    // the signal of a crash, the message of an error
    long long depth = 0;   // of a crash: the open calls of the traced recursion, 0 unknown
    std::string overflow;  // of a crash on the stack's guard: "the stack of 256 KiB overflowed"
    bool cut = false;      // the records reached the limit and the program went on (onward)
    // Of a run that ended: the exception that ended the call, as a learner's
    // program reports it ("std::out_of_range: no room left"), or empty.
    std::string thrown;
};

// Runs method methodIndex under the debugger, at most recordLimit records,
// on the instance in instanceFd, within seconds (and ten more). Onward: at
// the limit the program goes on to its end or its crash, the debugger
// counting only the depths of its calls (so that a crash past the limit
// says where and how deep it came; each call still stops the program).
Observed observe(const TraceTools& tools, const Tracer& tracer, size_t methodIndex, int instanceFd,
                 long recordLimit, double seconds, bool onward = false);

}  // namespace compare

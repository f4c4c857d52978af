// How a problem traces one of its methods: where the debugger stops in the
// program and what it reads there (probes), and how the records it writes
// become the steps of the trace (the problem's build function).
//
// Method: the steps are observed in the programs' own compiled functions,
// never in a copy of a method. The debugger's script (compare_trace.py)
// stops at the functions and the source lines (found by a pattern in the
// program's source) that the tracer names, reads the program's own
// arguments and variables there, and writes one raw record per stop; the
// tracer's build function turns the records into steps: a text line each,
// a kind, a depth, the step it descends from and named values.
//
// A trace is checked against its run (trace.h): the tracer names the
// steps that its method's work figure counts and compares its final state
// with the method's answer.
//
// Cost: building the steps is linear in the records.

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "machinery/kinds.h"
#include "machinery/table.h"

namespace compare {

// One raw record of the debugger: the event and the values it read.
struct Record {
    std::string event;
    std::vector<std::string> fields;

    long long number(size_t k) const;
    double real(size_t k) const;
    // A record read whole: its fields, separated by slashes.
    std::vector<double> parts(size_t k) const;
    // An array read whole: its elements, separated by commas.
    std::vector<long long> numbers(size_t k) const;
};

// Where the debugger stops, and what it reads there: the entry of function
// (its arguments) when pattern is empty, otherwise the first line of the
// function's source at or after its start that contains pattern.
struct Probe {
    std::string event;
    std::string function;
    std::string pattern;
    // Expressions in the stopped frame; "$depth": the open calls of the
    // function, right when each of them stopped at one of its probes first
    // (one at its entry, or one before it recurses). "caller:NAME": a plain
    // variable of the calling frame; "caller:$depth": the open calls of the
    // calling function, the one the stop is in among them (so that a call
    // that only calls the stopped function need not stop itself).
    std::vector<std::string> reads;
    int occurrence = 1;  // the pattern's n-th line from the function's start
};

// A named value of a step, written as JSON.
struct Value {
    std::string name;
    std::string json;
};

Value number(const std::string& name, long long value);
Value text(const std::string& name, const std::string& value);
Value real(const std::string& name, double value);  // at most two decimals, null if not finite
Value truth(const std::string& name, bool value);
Value numbers(const std::string& name, const std::vector<long long>& values);

struct Step {
    StepKind kind = StepKind::Node;
    int depth = 0;
    long long parent = 0;  // the step number it descends from, 0 for none
    std::string text;      // the line of the text trace, without its indent
    std::vector<Value> values;
};

struct Grid {
    std::string rowTitle;     // what the rows stand for ("items", say)
    std::string columnTitle;  // what the columns stand for ("capacity")
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    std::vector<std::vector<long long>> cells;
    std::vector<std::pair<int, int>> path;
};

// What a tracer makes of the records of one run.
struct Trace {
    std::vector<Step> steps;
    bool hasGrid = false;
    Grid grid;
    std::vector<std::string> footer;  // lines after the steps (a summary of the run)
    // The traced method's row, from 0, for a tracer that serves several
    // rows of one name (activity_selection by finish and by start).
    size_t row = 0;

    // Adds a step and returns its number (from 1).
    long long add(StepKind kind, int depth, long long parent, const std::string& line,
                  std::vector<Value> values);
};

// How a problem traces one of its methods.
struct Tracer {
    std::string method;  // the method's name, as in its row
    Picture picture = Picture::None;
    std::string note;  // when not empty: the method is not traced, and why
    std::vector<Probe> probes;
    // Turns the records into steps.
    std::function<void(const std::vector<Record>&, Trace&)> build;
    int recordsPerStep = 3;  // records the debugger may need for one step, at most
    // Every step is one unit of the method's work figure (a placement
    // tried, say): a trace that the debugger stopped at the limit counts
    // the steps left out from the work figure of the method's row.
    bool stepsCountWork = false;
    // The steps that the first number of the method's work figure counts
    // (none: its steps are not counted against it).
    std::function<long long(const Trace&)> workSteps;
    // The final state of a whole trace against the method's row: empty when
    // it agrees, otherwise what differs ("its last new best is 7, the
    // answer says value 10"). None: not checked.
    std::function<std::string(const Trace&, const Row&)> agrees;
};

// The steps of a kind.
long long stepsOf(const Trace& trace, StepKind kind);

// The nodes that the method entered (their value "visited" is true).
long long visitedNodes(const Trace& trace);

// A named value of a step as its JSON, or empty when it has none.
std::string valueOf(const Step& step, const std::string& name);

// Ready-made counts of the steps a work figure counts: every step, the
// steps of a kind, the steps whose value name is json ("outcome",
// "\"leaf\""), and the elements of each step's array name added up.
long long everyStep(const Trace& trace);
std::function<long long(const Trace&)> stepsOfKind(StepKind kind);
std::function<long long(const Trace&)> stepsWhere(const std::string& name, const std::string& json);
std::function<long long(const Trace&)> elementsOf(const std::string& name);

// The final check of a search: the value name of its last new best (its
// last step whose outcome is "best"; 0 when it has none, the value it
// starts from) is the first number of the method's answer.
std::function<std::string(const Trace&, const Row&)> lastBestIsAnswer(const std::string& name);

// The whole number just before words in text ("20000 calls deep" before
// " calls deep": 20000), or before the first space when words is empty;
// -1 when there is none.
long long numberBefore(const std::string& text, const std::string& words);

// A method's tracer: its probes, and the problem's function that turns
// their records on this instance into steps. The instance outlives the
// tracer.
template <typename Instance>
inline Tracer tracer(const std::string& method, Picture picture, std::vector<Probe> probes,
                     void (*build)(const Instance&, const std::vector<Record>&, Trace&),
                     const Instance& instance) {
    Tracer made;
    made.method = method;
    made.picture = picture;
    made.probes = std::move(probes);
    made.build = [build, &instance](const std::vector<Record>& records, Trace& trace) {
        build(instance, records, trace);
    };
    return made;
}

// A method that is not traced, and why.
Tracer untraced(const std::string& method, const std::string& why);

}  // namespace compare

// What a work figure costs: the counting build's run of a method (the run
// that counts its comparisons, calls or nodes, compare_PROBLEM_counting)
// against the plain build's call of the same method on the same instance.
// The time per run is the counting run's; the counters give the plain
// call's time, the counting run's and their ratio (counting against plain),
// the figure a method's counting limit is read against (./compare gives the
// counting run as much processor time as the first run, --timeout).
//
// Method: real processes, as the tool runs them. The plain time is the
// tool's own time per call (./compare's binary with --format json: the
// median of its timed batches, processor time); the counting time is the
// processor time the counting build itself measures around the method's
// run, which it sends with its outcome when the tool asks it for a
// method's work (--work-of N, the instance on standard input), in the
// tool's own messages (machinery/messages.h). Each
// iteration takes one of each, the counting run first in every other
// iteration. Before the timed runs, the counting run's work figure is
// checked against the table's row of the same name, so that N and the row
// are the same method.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "machinery/messages.h"

namespace {

const std::string TOOLS = COMPARE_BIN;
const std::string INSTANCES = COMPARE_INSTANCES;

// Runs the tool: true when it exited with status 0 or 1 (a method that
// missed).
bool runTool(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& input, std::string& out, std::string* messages) {
    int status = benchsupport::runProcess(program, arguments, &out, input, messages);
    return status == 0 || status == 1;
}

// The text of "key": "..." in the JSON row of method number index (from 0)
// in table, empty where there is none (the tool writes one row a line, in
// the order of its list of methods; queens has two rows of one name).
std::string rowField(const std::string& table, int index, const std::string& method,
                     const std::string& key) {
    size_t row = table.find("\"rows\": [");
    for (int k = 0; k <= index && row != std::string::npos; k++) {
        row = table.find("{\"method\": \"", row + 1);
    }
    const std::string named = "{\"method\": \"" + method + "\"";
    if (row == std::string::npos || table.compare(row, named.size(), named) != 0) {
        return "";
    }
    size_t end = table.find('\n', row);
    std::string line = table.substr(row, end == std::string::npos ? std::string::npos : end - row);
    std::string mark = "\"" + key + "\": \"";
    size_t at = line.find(mark);
    if (at == std::string::npos) {
        return "";
    }
    at += mark.size();
    return line.substr(at, line.find('"', at) - at);
}

// "65.7 ms ±0.4%" in seconds; a negative number where it is not a time.
double secondsOf(const std::string& time) {
    char* end = nullptr;
    double value = std::strtod(time.c_str(), &end);
    if (end == time.c_str()) {
        return -1;
    }
    std::string unit = time.substr(static_cast<size_t>(end - time.c_str()));
    unit = unit.substr(0, unit.find(' ', 1));
    if (unit == " s") {
        return value;
    }
    if (unit == " ms") {
        return value * 1e-3;
    }
    if (unit == " us" || unit == " µs") {
        return value * 1e-6;
    }
    if (unit == " ns") {
        return value * 1e-9;
    }
    return -1;
}

struct Case {
    const char* problem;
    const char* instance;  // a file of problems/instances, or the text of one
    bool text;             // instance is the text
    const char* method;
    int index;  // the method's number in the tool's list, from 0 (its row, less one)
};

// The counting run's seconds and its work figure; a negative time where it
// failed.
double countingRun(const Case& one, const std::string& input, std::string& work) {
    std::string out;
    std::string sent;
    if (!runTool(TOOLS + "/compare_" + one.problem + "_counting",
                 {"--work-of", std::to_string(one.index)}, input, out, &sent)) {
        return -1;
    }
    std::vector<std::string> fields;
    if (!compare::takeMessage(sent, fields) || fields.size() < 6 || fields[0] != "outcome") {
        return -1;
    }
    work = fields[4];
    return std::strtod(fields[5].c_str(), nullptr);
}

// The plain build's time per call of the method and its work figure from
// the table; a negative time where it failed.
double plainCall(const Case& one, const std::string& input, std::string& work) {
    std::string table;
    if (!runTool(TOOLS + "/compare_" + one.problem, {input, "--format", "json"}, input, table,
                 nullptr)) {
        return -1;
    }
    work = rowField(table, one.index, one.method, "work");
    return secondsOf(rowField(table, one.index, one.method, "time"));
}

// Writes text into a new temporary file; its path, empty where it failed.
std::string temporaryInstance(const std::string& text) {
    const char* folder = getenv("TMPDIR");
    std::string path = std::string(folder != nullptr && *folder != 0 ? folder : "/tmp") +
                       "/compare-counting-XXXXXX";
    int fd = mkstemp(path.data());
    if (fd < 0) {
        return "";
    }
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (close(fd) != 0 || !written) {
        unlink(path.c_str());
        return "";
    }
    return path;
}

void measure(benchmark::State& state, const Case& one, const std::string& input) {
    std::string countedWork;
    std::string tableWork;
    if (countingRun(one, input, countedWork) < 0 || plainCall(one, input, tableWork) < 0) {
        state.SkipWithError("a run of the tool failed");
        return;
    }
    if (countedWork != tableWork) {
        state.SkipWithError(("method " + std::to_string(one.index) + " counts '" + countedWork +
                             "', the row of " + one.method + " says '" + tableWork + "'")
                                .c_str());
        return;
    }
    double plainTotal = 0;
    double countingTotal = 0;
    int iteration = 0;
    for (auto _ : state) {
        std::string work;
        double plain = 0;
        double counting = 0;
        if (iteration++ % 2 == 0) {
            counting = countingRun(one, input, work);
            plain = plainCall(one, input, work);
        } else {
            plain = plainCall(one, input, work);
            counting = countingRun(one, input, work);
        }
        if (plain <= 0 || counting < 0) {
            state.SkipWithError("a timed run failed");
            return;
        }
        plainTotal += plain;
        countingTotal += counting;
        state.SetIterationTime(counting);
    }
    state.counters["plain_call_seconds"] = plainTotal / iteration;
    state.counters["counting_run_seconds"] = countingTotal / iteration;
    state.counters["ratio"] = countingTotal / plainTotal;
}

void countingAgainstPlain(benchmark::State& state, const Case& one) {
    if (!one.text) {
        measure(state, one, INSTANCES + "/" + one.instance);
        return;
    }
    std::string input = temporaryInstance(std::string(one.instance) + "\n");
    if (input.empty()) {
        state.SkipWithError("no temporary file for the instance");
        return;
    }
    measure(state, one, input);
    unlink(input.c_str());
}

// A table of its own: a case for each method measured, named after the
// instance and the method.
const bool registered = [] {
    static const Case cases[] = {
        {"sort", "random 200000", true, "quicksort_two_pointer", 1},
        {"sort", "random 200000", true, "quicksort_mark_scan", 2},
        {"sort", "random 200000", true, "quicksort_hole_fill", 3},
        {"sort", "random 200000", true, "std::sort", 0},
        {"queens", "queens-long-trace.txt", false, "queens_two_ways", 1},
        {"matrix", "matrix-64-extremes.txt", false, "strassen_blocks", 0},
    };
    for (const Case& one : cases) {
        std::string name = std::string("The counting run against the plain call/compare ") +
                           one.problem + " " + (one.text ? "'" : "") + one.instance +
                           (one.text ? "'" : "") + ": " + one.method;
        benchmark::RegisterBenchmark(name.c_str(), countingAgainstPlain, one)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

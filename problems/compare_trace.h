// Traces: each method's steps on the instance (--trace [METHOD]), as text
// lines after the table or as one JSON document (--trace-format json).
//
// Method: the steps are observed in the programs' own compiled functions,
// never in a copy of a method. A third build of the tool,
// compare_<problem>_trace (unoptimised, with debugging information, no
// instrumentation), runs one method under gdb; the debugger's script
// compare_trace.py stops at the functions and the source lines (found by a
// pattern in the program's source) that the problem's tracer names, reads
// the program's own arguments and variables there, and writes one raw
// record per stop. The tracer of the method, in the problem's file, then
// turns the records into steps: a text line each, a kind, a depth, the
// step it descends from and named values. The debugger writes at most
// about as many records as the trace limit needs, then stops the program.
//
// Cost: a start of gdb per traced method (a few tenths of a second) and a
// stop of the program per record (tens of microseconds); building the
// steps is linear in the records.

#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "compare_child.h"
#include "compare_command_line.h"
#include "compare_json.h"
#include "compare_table.h"

namespace compare {

// One raw record of the debugger: the event and the values it read.
struct Record {
    std::string event;
    std::vector<std::string> fields;

    long long number(size_t k) const {
        return k < fields.size() ? strtoll(fields[k].c_str(), nullptr, 10) : 0;
    }
    double real(size_t k) const {
        return k < fields.size() ? strtod(fields[k].c_str(), nullptr) : 0;
    }
    // A record read whole: its fields, separated by slashes.
    std::vector<double> parts(size_t k) const {
        std::vector<double> list;
        if (k >= fields.size() || fields[k].empty()) {
            return list;
        }
        const char* at = fields[k].c_str();
        for (;;) {
            char* end = nullptr;
            list.push_back(strtod(at, &end));
            if (*end != '/') {
                break;
            }
            at = end + 1;
        }
        return list;
    }
    // An array read whole: its elements, separated by commas.
    std::vector<long long> numbers(size_t k) const {
        std::vector<long long> list;
        if (k >= fields.size() || fields[k].empty()) {
            return list;
        }
        const char* at = fields[k].c_str();
        for (;;) {
            char* end = nullptr;
            list.push_back(strtoll(at, &end, 10));
            if (*end != ',') {
                break;
            }
            at = end + 1;
        }
        return list;
    }
};

// Where the debugger stops, and what it reads there: the entry of function
// (its arguments) when pattern is empty, otherwise the first line of the
// function's source at or after its start that contains pattern.
struct Probe {
    std::string event;
    std::string function;
    std::string pattern;
    std::vector<std::string> reads;  // expressions in the stopped frame; "$depth": open calls
    int occurrence = 1;              // the pattern's n-th line from the function's start
};

// A named value of a step, written as JSON.
struct Value {
    std::string name;
    std::string json;
};

inline Value number(const std::string& name, long long value) {
    return {name, jsonInteger(value)};
}
inline Value text(const std::string& name, const std::string& value) {
    return {name, jsonString(value)};
}
// A fraction for a line: at most two decimals, without trailing zeros.
inline std::string decimal(double value) {
    char text[48];
    snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.find('.') != std::string::npos && (out.back() == '0' || out.back() == '.')) {
        bool point = out.back() == '.';
        out.pop_back();
        if (point) {
            break;
        }
    }
    return out == "-0" ? "0" : out;
}

inline Value real(const std::string& name, double value) {
    return {name, std::isfinite(value) ? decimal(value) : "null"};
}
inline Value truth(const std::string& name, bool value) {
    return {name, value ? "true" : "false"};
}
inline Value numbers(const std::string& name, const std::vector<long long>& values) {
    std::string json = "[";
    for (size_t k = 0; k < values.size(); k++) {
        json += (k == 0 ? "" : ",") + jsonInteger(values[k]);
    }
    return {name, json + "]"};
}

struct Step {
    std::string kind;  // node, cell, path, choice, partition, probe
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

    // Adds a step and returns its number (from 1).
    long long add(const std::string& kind, int depth, long long parent, const std::string& line,
                  std::vector<Value> values) {
        steps.push_back({kind, depth, parent, line, std::move(values)});
        return static_cast<long long>(steps.size());
    }
};

// How a problem traces one of its methods.
struct Tracer {
    std::string method;   // the method's name, as in its row
    std::string picture;  // tree, grid, choices, partitions, probes, recursion, none
    std::string note;     // when not empty: the method is not traced, and why
    std::vector<Probe> probes;
    // Turns the records into steps.
    std::function<void(const std::vector<Record>&, Trace&)> build;
    int recordsPerStep = 3;  // records the debugger may need for one step, at most
    // Every step is one unit of the method's work figure (a placement
    // tried, say): a trace that the debugger stopped at the limit counts
    // the steps left out from the work figure of the method's row.
    bool stepsCountWork = false;
};

// A method's tracer: its probes, and the problem's function that turns
// their records on this instance into steps.
template <typename Instance>
inline Tracer tracer(const std::string& method, const std::string& picture,
                     std::vector<Probe> probes,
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
inline Tracer untraced(const std::string& method, const std::string& why) {
    Tracer made;
    made.method = method;
    made.note = why;
    return made;
}

// "take 2" style labels and counts in lines.
inline std::string plural(long long count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// ---------------------------------------------------------------------------
// Running a method under the debugger.

// The path of name in PATH, or empty.
inline std::string onPath(const std::string& name) {
    const char* path = getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    size_t at = 0;
    while (at <= folders.size()) {
        size_t end = folders.find(':', at);
        end = end == std::string::npos ? folders.size() : end;
        std::string folder = folders.substr(at, end - at);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        at = end + 1;
    }
    return "";
}

// The trace build and the debugger's script beside this tool.
inline std::string besideTool(const std::string& suffix) {
    char self[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return "";
    }
    std::string path(self, static_cast<size_t>(length));
    if (suffix[0] == '/') {
        path = path.substr(0, path.rfind('/')) + suffix;
    } else {
        path += suffix;
    }
    return access(path.c_str(), R_OK) == 0 ? path : "";
}

struct TraceTools {
    std::string gdb;
    std::string build;
    std::string script;
};

// Finds gdb, the trace build and the script, or says what is missing and
// ends the tool: before any method runs.
inline TraceTools traceTools() {
    TraceTools tools;
    tools.gdb = onPath("gdb");
    if (tools.gdb.empty()) {
        std::string problem = toolName().substr(toolName().find(' ') + 1);
        toolFailure(
            "--trace and --html run the methods under the debugger gdb, which is not installed; "
            "install it "
            "with: sudo apt-get install gdb (or: ./compare --install-deps " +
            problem + " ...)");
    }
    tools.build = besideTool("_trace");
    tools.script = besideTool("/compare_trace.py");
    if (tools.build.empty() || tools.script.empty()) {
        toolFailure("--trace needs the trace build and compare_trace.py beside the tool");
    }
    return tools;
}

inline bool readFile(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    ssize_t got = 0;
    off_t at = 0;
    while ((got = pread(fd, buffer, sizeof buffer, at)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
        at += got;
    }
    return got == 0;
}

// Moves fd to the descriptor target in a child about to exec.
inline void placeDescriptor(int fd, int target) {
    if (fd == target) {
        int flags = fcntl(fd, F_GETFD);
        fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
    } else if (dup2(fd, target) < 0) {
        _exit(124);
    }
}

// What the debugger gave back: the records, and how the run ended
// ("end", "limit", "crash", "error", or "" when the debugger died).
struct Observed {
    std::vector<Record> records;
    std::string ending;
    std::string detail;  // the signal of a crash, the message of an error
};

inline Observed observe(const TraceTools& tools, const Tracer& tracer, size_t methodIndex,
                        int instanceFd, long recordLimit, double seconds) {
    std::string requests = "limit\t" + std::to_string(recordLimit) + "\n";
    for (const Probe& probe : tracer.probes) {
        requests += "probe\t" + probe.event + "\t" + probe.function + "\t" +
                    std::to_string(probe.occurrence) + "\t" + probe.pattern;
        for (const std::string& read : probe.reads) {
            requests += "\t" + read;
        }
        requests += "\n";
    }
    int requestFd = anonymousFile();
    int recordFd = anonymousFile();
    int outcomeFd = anonymousFile();
    int errorFd = anonymousFile();
    if (requestFd < 0 || recordFd < 0 || outcomeFd < 0 || errorFd < 0 ||
        !writeAll(requestFd, requests.data(), requests.size())) {
        toolFailure("cannot make the trace's temporary files in " + temporaryFolder() + ": " +
                    strerror(errno));
    }
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        toolFailure(std::string("cannot start the debugger: ") + strerror(errno));
    }
    if (child == 0) {
#ifdef __linux__
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        // Out of the way of descriptors 0 to 5 first, then into place.
        int moved[5] = {instanceFd, outcomeFd, requestFd, recordFd, errorFd};
        for (int& fd : moved) {
            fd = fcntl(fd, F_DUPFD, 10);
            if (fd < 0 || lseek(fd, 0, SEEK_SET) < 0) {
                _exit(124);
            }
        }
        int devNull = open("/dev/null", O_WRONLY);
        placeDescriptor(moved[0], STDIN_FILENO);
        placeDescriptor(devNull, STDOUT_FILENO);
        placeDescriptor(moved[4], STDERR_FILENO);
        placeDescriptor(moved[1], 3);
        placeDescriptor(moved[2], 4);
        placeDescriptor(moved[3], 5);
        std::string index = std::to_string(methodIndex);
        // No downloads of debugging information, no scripts auto-loaded:
        // the trace build carries all the debugger needs.
        execl(tools.gdb.c_str(), "gdb", "-nx", "-batch", "-q", "-iex", "set debuginfod enabled off",
              "-iex", "set auto-load no", "-x", tools.script.c_str(), "--args", tools.build.c_str(),
              "--work-of", index.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    runningChild = child;
    // The debugger gets the method's time limit and ten seconds more of
    // wall-clock time for itself.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<long long>((seconds + 10) * 1000));
    int status = 0;
    bool late = false;
    for (;;) {
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            late = true;
            break;
        }
        usleep(2000);
    }
    runningChild = 0;
    Observed observed;
    std::string raw;
    readFile(recordFd, raw);
    size_t at = 0;
    while (at < raw.size()) {
        size_t end = raw.find('\n', at);
        if (end == std::string::npos) {
            break;  // a record cut short by the debugger's end
        }
        Record record;
        size_t field = at;
        bool first = true;
        while (field <= end) {
            size_t tab = raw.find('\t', field);
            tab = tab == std::string::npos || tab > end ? end : tab;
            std::string part = raw.substr(field, tab - field);
            if (first) {
                record.event = part;
                first = false;
            } else {
                record.fields.push_back(part);
            }
            field = tab + 1;
        }
        at = end + 1;
        if (record.event == "end" || record.event == "limit" || record.event == "crash" ||
            record.event == "error") {
            observed.ending = record.event;
            observed.detail = record.fields.empty() ? "" : record.fields[0];
            break;
        }
        observed.records.push_back(record);
    }
    if (late) {
        observed.ending = "late";
    } else if (observed.ending.empty()) {
        std::string errors;
        readFile(errorFd, errors);
        observed.ending = "error";
        observed.detail = errors.substr(0, errors.find('\n'));
        if (observed.detail.empty()) {
            observed.detail = "the debugger ended without a word";
        }
    }
    for (int fd : {requestFd, recordFd, outcomeFd, errorFd}) {
        close(fd);
    }
    return observed;
}

// ---------------------------------------------------------------------------
// One method's trace, ready to print.

struct TraceResult {
    size_t row = 0;
    std::string method;
    std::string how;
    std::string picture = "none";
    std::string note;  // not traced, and why
    Trace trace;
    long long shown = 0;    // steps shown
    long long omitted = 0;  // steps known to be left out
    bool cutShort = false;  // the debugger stopped the program at the record limit
    std::string ending;     // a line on how the run under the debugger ended, when unusual
};

inline std::string signalText(const std::string& number) {
    return signalName(atoi(number.c_str()));
}

inline TraceResult traceMethod(const TraceTools& tools, const Tracer& tracer, const Row& row,
                               size_t index, int instanceFd, const Options& options) {
    TraceResult result;
    result.row = index;
    result.method = row.method;
    result.how = row.how;
    result.picture = tracer.picture.empty() ? "none" : tracer.picture;
    if (!tracer.note.empty()) {
        result.note = "not traced: " + tracer.note;
        result.picture = "none";
        return result;
    }
    if (row.status == Row::NotRun) {
        result.note = "not traced: the method is not run on this instance";
        result.picture = "none";
        return result;
    }
    long recordLimit = options.traceLimit * tracer.recordsPerStep + 8;
    Observed observed = observe(tools, tracer, index, instanceFd, recordLimit, options.timeout);
    if (observed.ending == "error" && observed.records.empty()) {
        result.note = "not traced: the debugger failed: " + observed.detail;
        result.picture = "none";
        return result;
    }
    tracer.build(observed.records, result.trace);
    long long built = static_cast<long long>(result.trace.steps.size());
    result.shown = std::min<long long>(built, options.traceLimit);
    result.omitted = built - result.shown;
    result.cutShort = observed.ending == "limit";
    if (result.cutShort && tracer.stepsCountWork) {
        char* end = nullptr;
        long long work = strtoll(row.work.c_str(), &end, 10);
        if (end != row.work.c_str() && *end == ' ' && work >= built) {
            result.omitted = work - result.shown;
            result.cutShort = false;
        }
    }
    if (observed.ending == "crash") {
        result.ending = "the method crashed here: " + signalText(observed.detail);
    } else if (observed.ending == "late") {
        result.ending = "the trace stopped here: the method ran out of time under the debugger";
    } else if (observed.ending == "error") {
        result.ending = "the trace stopped here: " + observed.detail;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Printing.

inline std::string leftOutLine(const TraceResult& result, long limit) {
    if (result.omitted == 0 && !result.cutShort) {
        return plural(result.shown, "step", "steps") + ", none left out";
    }
    std::string line = plural(result.shown, "step", "steps") + " shown; ";
    if (result.cutShort) {
        line += result.omitted > 0 ? std::to_string(result.omitted) + " more seen and " : "";
        line += "the rest left out, the method went on";
    } else {
        line += std::to_string(result.omitted) + " left out";
    }
    return line + " (--trace-limit " + std::to_string(limit) + ")";
}

inline void printTrace(const TraceResult& result, long limit) {
    printf("\ntrace of %s (%s):\n", result.method.c_str(), result.how.c_str());
    if (!result.note.empty()) {
        printf("%s\n", result.note.c_str());
        return;
    }
    bool indented =
        result.picture == "tree" || result.picture == "recursion" || result.picture == "partitions";
    for (long long k = 0; k < result.shown; k++) {
        const Step& step = result.trace.steps[static_cast<size_t>(k)];
        int depth = indented ? step.depth : 0;
        printf("%*s%s\n", 2 * depth, "", step.text.c_str());
    }
    if (!result.ending.empty()) {
        printf("%s\n", result.ending.c_str());
    }
    for (const std::string& line : result.trace.footer) {
        printf("%s\n", line.c_str());
    }
    printf("%s\n", leftOutLine(result, limit).c_str());
}

inline void putJson(std::string& out, const std::string& name, const std::string& json,
                    bool last = false) {
    out += jsonString(name) + ": " + json + (last ? "" : ", ");
}

inline std::string traceJson(const TraceResult& result) {
    std::string out = "    {";
    putJson(out, "row", std::to_string(result.row));
    putJson(out, "method", jsonString(result.method));
    putJson(out, "how", jsonString(result.how));
    putJson(out, "picture", jsonString(result.picture));
    putJson(out, "note", jsonString(result.note));
    bool known = !result.cutShort;
    putJson(out, "total", known ? std::to_string(result.shown + result.omitted) : "null");
    putJson(out, "omitted", known ? std::to_string(result.omitted) : "null");
    if (!result.ending.empty()) {
        putJson(out, "ending", jsonString(result.ending));
    }
    if (!result.trace.footer.empty()) {
        std::string footer = "[";
        for (size_t k = 0; k < result.trace.footer.size(); k++) {
            footer += (k == 0 ? "" : ", ") + jsonString(result.trace.footer[k]);
        }
        putJson(out, "footer", footer + "]");
    }
    out += "\"steps\": [";
    for (long long k = 0; k < result.shown; k++) {
        const Step& step = result.trace.steps[static_cast<size_t>(k)];
        out += k == 0 ? "\n      {" : ",\n      {";
        putJson(out, "step", std::to_string(k + 1));
        putJson(out, "kind", jsonString(step.kind));
        putJson(out, "depth", std::to_string(step.depth));
        putJson(out, "parent", step.parent == 0 ? "null" : std::to_string(step.parent));
        putJson(out, "text", jsonString(step.text));
        std::string values = "{";
        for (size_t v = 0; v < step.values.size(); v++) {
            values += (v == 0 ? "" : ", ") + jsonString(step.values[v].name) + ": " +
                      exactJson(step.values[v].json);
        }
        putJson(out, "values", values + "}", true);
        out += "}";
    }
    out += result.shown > 0 ? "\n    ]" : "]";
    if (result.trace.hasGrid) {
        const Grid& grid = result.trace.grid;
        std::string rows = "[";
        for (size_t k = 0; k < grid.rows.size(); k++) {
            rows += (k == 0 ? "" : ", ") + jsonString(grid.rows[k]);
        }
        std::string columns = "[";
        for (size_t k = 0; k < grid.columns.size(); k++) {
            columns += (k == 0 ? "" : ", ") + jsonString(grid.columns[k]);
        }
        std::string cells = "[";
        for (size_t r = 0; r < grid.cells.size(); r++) {
            cells += r == 0 ? "[" : ", [";
            for (size_t c = 0; c < grid.cells[r].size(); c++) {
                cells += (c == 0 ? "" : ",") + jsonInteger(grid.cells[r][c]);
            }
            cells += "]";
        }
        std::string path = "[";
        for (size_t k = 0; k < grid.path.size(); k++) {
            path += (k == 0 ? "[" : ", [") + std::to_string(grid.path[k].first) + "," +
                    std::to_string(grid.path[k].second) + "]";
        }
        out += ",\n      \"grid\": {";
        putJson(out, "rowTitle", jsonString(grid.rowTitle));
        putJson(out, "columnTitle", jsonString(grid.columnTitle));
        putJson(out, "rows", rows + "]");
        putJson(out, "columns", columns + "]");
        putJson(out, "cells", cells + "]");
        putJson(out, "path", path + "]", true);
        out += "}";
    }
    return out + "}";
}

// The traces of a run as the JSON array of its document (compare_page.h
// writes the rest: heading, instance, rows, summary and status).
inline std::string tracesJson(const std::vector<TraceResult>& traces) {
    std::string out = "[";
    for (size_t k = 0; k < traces.size(); k++) {
        out += (k == 0 ? "\n" : ",\n") + traceJson(traces[k]);
    }
    return out + (traces.empty() ? "]" : "\n  ]");
}

// The tracer of the method named name, or an untraced one.
inline Tracer tracerOf(const std::vector<Tracer>& tracers, const std::string& name) {
    for (const Tracer& tracer : tracers) {
        if (tracer.method == name) {
            return tracer;
        }
    }
    Tracer none;
    none.method = name;
    none.note = "no trace is written for this method yet";
    return none;
}

}  // namespace compare

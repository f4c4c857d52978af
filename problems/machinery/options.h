// What the command line asks for, in parts, each passed only where it is
// used: how every method runs (the table, the hunt and the growth), what is
// traced and drawn (the table), what is hunted, and how the cost's growth
// is measured.

#pragma once

#include <string>
#include <vector>

namespace compare {

// Which build of the tool runs: the plain build (the table, the traces,
// the hunt), or the counting or trace build, which the plain build starts
// with --work-of to run one method (for its work figure, or under the
// debugger).
enum class Build { Plain, Counting, Tracing };

// How each method runs, in the table and in the hunt.
struct RunOptions {
    double timeout = 5;     // --timeout S: processor seconds of a method's first run
    bool showTimes = true;  // --no-times leaves out the time column, for reproducible tables
};

// What the table mode traces and draws: --trace [METHOD], --trace-limit N,
// --trace-format text|json, --html PAGE; and how the table is written,
// --format text|csv|json.
struct TraceOptions {
    bool trace = false;  // print each method's steps after the table
    std::string method;  // empty: every method
    long limit = 2000;   // steps shown of one method's trace
    bool json = false;   // the table and the traces as one JSON document
    bool csv = false;    // the table as CSV, a line a row
    std::string page;    // the page to write, or empty
    // The document of another mode than the table's ("hunt"): its name and
    // its own members, as JSON ("\"hunt\": {...}"); empty for the table's.
    std::string mode;
    std::string members;

    // The page draws every method's steps: --html traces too.
    bool traced() const {
        return trace || !page.empty();
    }
};

// What the hunt looks for: --hunt [METHOD] and its options.
struct HuntOptions {
    bool hunt = false;
    std::string method;             // empty: every method in turn
    double budget = 10;             // --budget S: seconds the search may take
    unsigned long long seed = 1;    // --seed N
    std::string save;               // --save FILE: the instance found
    std::vector<std::string> keep;  // --keep PART: parts of the given instance held fixed
    bool shrink = false;            // --shrink: shrink the given instance instead of searching
    bool json = false;  // --trace-format json: the find, its table and trace as one JSON document

    // A hunt makes its own instances; it reads one only to hold a part of
    // it, or to shrink it.
    bool readsInstance() const {
        return !keep.empty() || shrink;
    }
};

// What the growth measures: --growth [METHOD] and its options.
struct GrowthOptions {
    bool growth = false;
    std::string method;           // empty: every method in turn
    std::string family;           // empty: the problem's first family
    double budget = 3;            // --budget S: processor seconds one size may take
    unsigned long long seed = 1;  // --seed N: the random families' seed
    long long maxSize = 0;        // --max-size N; 0: the problem's limit
    bool json = false;            // --format json: the document instead of the text
    std::string page;             // --html PAGE, or empty
};

// The learners' own files: --with FILE..., --hunt FILE, --memory MiB,
// --sanitize, --with-template FILE.
struct LearnerOptions {
    std::vector<std::string> files;  // --with's, then --hunt's when not among them
    long long memoryMiB = 2048;      // the memory each of their runs may use
    bool sanitize = false;           // their rows run the sanitized build
    std::string starter;             // --with-template: the starter file to write

    // A word names a learner's file where a method's name may stand
    // (--hunt FILE, --trace FILE): a C++ source, by its name.
    static bool namesFile(const std::string& word);
};

// Where the instance comes from: a file, standard input, or the problem's
// example.
struct InstanceChoice {
    enum Source { Input, File, Example } source = Input;
    std::string path;  // of a file
};

}  // namespace compare

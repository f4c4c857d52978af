// The command line shared by every problem, and reading the instance:
//   compare_<problem> [--example | FILE | -] [--timeout S] [--no-times] [--help]
//
// Method: the instance is read whole (at most 16 MiB) from the file,
// standard input or the problem's example, then parsed by the problem's
// reader; the first problem found is refused with its line and exit
// status 2. Reading a terminal stops at the first end of file (Ctrl-D).
//
// Cost: linear in the instance's size.

#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "compare_child.h"
#include "compare_reader.h"
#include "compare_table.h"

namespace compare {

struct Options {
    double timeout = 5;     // seconds of processor time for a method's first run
    bool showTimes = true;  // the time column (left out for reproducible tables)
    int workOf = -1;        // in the counting build: run this method for its work
    std::string instance;   // the instance's text, as read

    // --trace [METHOD]: each method's steps (or one method's) after the table.
    bool trace = false;
    std::string traceMethod;           // empty: every method
    long traceLimit = 2000;            // --trace-limit N: lines of one method's trace
    std::string traceFormat = "text";  // --trace-format text|json

    // --html PAGE: the table and the traces as a page.
    std::string htmlPage;

    // --hunt [METHOD]: the smallest instance on which a method misses.
    bool hunt = false;
    std::string huntMethod;         // empty: every method that can miss
    double budget = 10;             // --budget S: seconds the hunt may take
    unsigned long long seed = 1;    // --seed N
    std::string saveFile;           // --save FILE: the instance found
    std::vector<std::string> keep;  // --keep PART: parts of the given instance held fixed
    bool shrink = false;            // --shrink: shrink the given instance instead of searching
    bool budgetGiven = false;
    bool seedGiven = false;
};

// The word after an option that may name a method: taken when it is not
// an option and no file of that name exists, so "--trace FILE" still reads
// FILE.
inline bool methodNameAt(int argc, char** argv, int k) {
    return k < argc && argv[k][0] != '\0' && argv[k][0] != '-' && access(argv[k], F_OK) != 0;
}

struct Problem {
    const char* name;      // the word ./compare takes
    const char* format;    // the instance format, for --help
    const char* example;   // a small instance, for --help and --example
    bool rawText = false;  // the instance is any text, not numbers and comments
    // What --keep can hold, a line each for --help ("  notes  the notes"),
    // or none.
    const char* parts = nullptr;
};

[[noreturn]] inline void refuse(const Problem& problem, const std::string& source,
                                const std::string& message) {
    fprintf(stderr, "compare %s: %s: %s\n", problem.name, source.c_str(), message.c_str());
    exit(BAD_INSTANCE);
}

inline void printHelp(const Problem& problem) {
    printf(
        "usage: ./compare %s [FILE | - | --example] [--timeout S] [--no-times]\n"
        "                 [--trace [METHOD]] [--trace-limit N] [--trace-format text|json]\n"
        "                 [--html PAGE]\n"
        "       ./compare %s --hunt [METHOD] [--budget S] [--seed N] [--save FILE]\n"
        "                 [--keep PART FILE]\n\n",
        problem.name, problem.name);
    printf("%s\n", problem.format);
    if (!problem.rawText) {
        puts("A '#' starts a comment that runs to the end of its line.");
    }
    printf(
        "Without FILE (or with -) the instance is read from standard input.\n\n"
        "--example      the small instance below\n"
        "--timeout S    seconds of processor time a method's first run may take\n"
        "               (default 5; the timing repeats and the counting run are\n"
        "               not charged to it, and time spent stopped does not count)\n"
        "--no-times     leave out the time column, and do not time\n"
        "--trace [METHOD]  after the table, each method's steps on the instance (or\n"
        "               METHOD's alone), observed in the program's own functions\n"
        "               under the debugger gdb\n"
        "--trace-limit N   steps shown of one method's trace (default 2000)\n"
        "--trace-format json  the table and the traces as one JSON document\n"
        "--html PAGE    the instance, the table and every method's steps drawn, as one\n"
        "               page that opens from disk in a browser (needs gdb too)\n"
        "--hunt [METHOD]  search for the smallest instance on which METHOD (a name,\n"
        "               or a row number from 1; without it, every method in turn)\n"
        "               does not reach the reference: instances in order of size,\n"
        "               then random ones, a random find shrunk as long as it still\n"
        "               misses. It prints the instance, its table and how far the\n"
        "               method misses; for an exact method that never misses, how\n"
        "               many instances of which sizes it tried\n"
        "--budget S     seconds the hunt may search (default 10; shrinking a find\n"
        "               may take as long again)\n"
        "--seed N       the random instances' seed, 0 to 4294967295 (default 1):\n"
        "               the same seed finds the same instance\n"
        "--save FILE    write the instance found to FILE\n"
        "--keep PART    hold PART of the instance given (FILE, - or --example)\n"
        "               and hunt over the rest%s%s"
        "--shrink       no search: shrink the instance given (FILE, - or --example),\n"
        "               on which METHOD misses, as a random find is shrunk\n\n"
        "The time per call is processor time in the tool's plain build, optimised\n"
        "as ./run builds the programs: after the first run, the method is called\n"
        "again in batches of about a millisecond, at most 9 batches in a fifth of a\n"
        "second, and the median batch gives the time of one call; a first run of a\n"
        "tenth of a second or more is the time itself. The work column comes from a\n"
        "second build of the tool that counts calls (slower, never timed).\n\n"
        "Exit status: %d when every exact method that ran agrees with the reference\n"
        "(a heuristic falling short, or a method not run on this instance, is no\n"
        "failure); %d when an exact method gives a wrong answer; %d when a method\n"
        "crashed or stopped with an error; %d when a method ran out of time; %d for a\n"
        "refused instance or command line; %d when the tool itself cannot work (a\n"
        "temporary file or the output cannot be written). A wrong answer outranks a\n"
        "crash, and a crash a timeout.\n\n"
        "Example:\n\n%s",
        problem.parts == nullptr
            ? "\n               (no part of this problem's instances can be held)\n"
            : "; the parts:\n",
        problem.parts == nullptr ? "" : problem.parts, ALL_AGREE, DISAGREED, CRASHED, OUT_OF_TIME,
        BAD_INSTANCE, TOOL_ERROR, problem.example);
}

// Reads all of fd into text, at most MAX_INSTANCE_BYTES and one byte more.
// A terminal's first end of file ends the instance. False with errno set
// when reading fails.
inline bool readAll(int fd, std::string& text) {
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > MAX_INSTANCE_BYTES) {
            return true;
        }
    }
}

// A whole number from min to max after the option at k, or the command
// line is refused.
inline long long numberArgument(const Problem& problem, int argc, char** argv, int& k,
                                long long min, long long max) {
    std::string option = argv[k];
    std::string text = k + 1 < argc ? argv[k + 1] : "";
    char* end = nullptr;
    long long value = text.empty() ? 0 : strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || text[0] == '+' || value < min || value > max) {
        refuse(problem, "command line",
               option + " needs a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max));
    }
    k++;
    return value;
}

// Reads the command line and the instance text; returns the instance's name
// for messages ("standard input", the file's path, or "example").
inline std::string readCommandLine(const Problem& problem, int argc, char** argv, Options& options,
                                   Reader& reader) {
    toolName() = std::string("compare ") + problem.name;
    std::string path;
    bool havePath = false;
    bool example = false;
    for (int k = 1; k < argc; k++) {
        std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            printHelp(problem);
            exit(0);
        } else if (arg == "--example") {
            if (havePath) {
                refuse(problem, "command line", "give one instance: a FILE, - or --example");
            }
            example = true;
        } else if (arg == "--no-times") {
            options.showTimes = false;
        } else if (arg == "--timeout") {
            char* end = nullptr;
            options.timeout = k + 1 < argc ? strtod(argv[k + 1], &end) : 0;
            if (k + 1 >= argc || *end != '\0' || !(options.timeout > 0) || options.timeout > 3600) {
                refuse(problem, "command line", "--timeout needs seconds, more than 0 up to 3600");
            }
            k++;
        } else if (arg == "--trace") {
            options.trace = true;
            if (methodNameAt(argc, argv, k + 1)) {
                options.traceMethod = argv[++k];
            }
        } else if (arg == "--trace-limit") {
            options.traceLimit = numberArgument(problem, argc, argv, k, 1, 1000000);
        } else if (arg == "--trace-format") {
            std::string format = k + 1 < argc ? argv[k + 1] : "";
            if (format != "text" && format != "json") {
                refuse(problem, "command line", "--trace-format needs text or json");
            }
            options.traceFormat = format;
            k++;
        } else if (arg == "--html") {
            if (k + 1 >= argc || argv[k + 1][0] == '\0') {
                refuse(problem, "command line", "--html needs the path of the page to write");
            }
            options.htmlPage = argv[++k];
        } else if (arg == "--hunt") {
            options.hunt = true;
            if (methodNameAt(argc, argv, k + 1)) {
                options.huntMethod = argv[++k];
            }
        } else if (arg == "--budget") {
            char* end = nullptr;
            options.budgetGiven = true;
            options.budget = k + 1 < argc ? strtod(argv[k + 1], &end) : 0;
            if (k + 1 >= argc || *end != '\0' || !(options.budget > 0) || options.budget > 3600) {
                refuse(problem, "command line", "--budget needs seconds, more than 0 up to 3600");
            }
            k++;
        } else if (arg == "--shrink") {
            options.shrink = true;
        } else if (arg == "--seed") {
            options.seedGiven = true;
            options.seed = static_cast<unsigned long long>(
                numberArgument(problem, argc, argv, k, 0, 4294967295LL));
        } else if (arg == "--save") {
            if (k + 1 >= argc || argv[k + 1][0] == '\0') {
                refuse(problem, "command line", "--save needs the path of the file to write");
            }
            options.saveFile = argv[++k];
        } else if (arg == "--keep") {
            if (k + 1 >= argc || argv[k + 1][0] == '\0' || argv[k + 1][0] == '-') {
                refuse(problem, "command line", "--keep needs the part of the instance to hold");
            }
            options.keep.push_back(argv[++k]);
        } else if (arg == "--work-of" && (counting || tracing) && k + 1 < argc) {
            // The plain build runs the counting build so (and the debugger
            // the trace build), the instance on standard input; no one
            // types it.
            options.workOf = atoi(argv[++k]);
        } else if (arg.size() > 1 && arg[0] == '-') {
            refuse(problem, "command line", "unknown option '" + arg + "' (--help shows them)");
        } else if (havePath || example) {
            refuse(problem, "command line", "give one instance: a FILE, - or --example");
        } else if (arg.empty()) {
            refuse(problem, "command line", "the file name is empty");
        } else {
            path = arg;
            havePath = true;
        }
    }
    if (!options.hunt) {
        const char* huntOnly = options.shrink              ? "--shrink"
                               : !options.keep.empty()     ? "--keep"
                               : !options.saveFile.empty() ? "--save"
                               : options.budgetGiven       ? "--budget"
                               : options.seedGiven         ? "--seed"
                                                           : nullptr;
        if (huntOnly != nullptr) {
            refuse(problem, "command line", std::string(huntOnly) + " goes with --hunt");
        }
    } else if (options.keep.empty() && !options.shrink) {
        // A hunt makes its own instances; it reads one only to hold a part.
        if (havePath || example) {
            refuse(problem, "command line",
                   "--hunt makes its own instances: give an instance only with --keep PART, "
                   "to hold that part of it, or with --shrink");
        }
        return "";
    }
    if (example) {
        reader.text = problem.example;
        restart(reader);
        options.instance = reader.text;
        return "example";
    }
    int fd = STDIN_FILENO;
    std::string source = "standard input";
    if (havePath && path != "-") {
        source = path;
        fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            refuse(problem, source, std::string("cannot open the file: ") + strerror(errno));
        }
    } else if (isatty(STDIN_FILENO) && options.workOf < 0) {
        fprintf(stderr,
                "compare %s: reading the instance from standard input (end it with Ctrl-D; "
                "--help shows the format)\n",
                problem.name);
    }
    bool read = readAll(fd, reader.text);
    int error = errno;
    if (fd != STDIN_FILENO) {
        close(fd);
    }
    if (!read) {
        refuse(problem, source, std::string("cannot read the file: ") + strerror(error));
    }
    if (reader.text.size() > MAX_INSTANCE_BYTES) {
        refuse(problem, source, "the instance is larger than 16 MiB");
    }
    restart(reader);
    if (problem.rawText ? reader.text.empty() : atEnd(reader)) {
        refuse(problem, source, "the instance is empty (--help shows the format)");
    }
    restart(reader);
    options.instance = reader.text;
    return source;
}

// Reads the command line and the instance with read, or refuses them with
// the message of the first problem found (exit status 2).
template <typename Instance>
inline Instance loadInstance(const Problem& problem, int argc, char** argv, Options& options,
                             bool (*read)(Reader&, Instance&)) {
    // A closed standard output would let the tool's own files take its
    // place; the table has nowhere to go.
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        toolName() = std::string("compare ") + problem.name;
        toolFailure("standard output is closed: the table has nowhere to go");
    }
    Reader reader;
    std::string source = readCommandLine(problem, argc, argv, options, reader);
    Instance instance{};
    if (options.hunt && options.keep.empty() && !options.shrink) {
        return instance;
    }
    if (!read(reader, instance)) {
        refuse(problem, source, reader.error);
    }
    return instance;
}

}  // namespace compare

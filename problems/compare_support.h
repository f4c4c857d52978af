// What every comparison tool shares: reading an instance with line-numbered
// messages, running one method in a child process under a time limit, and
// printing the table of methods with a closing summary.
//
// Method: each method runs in a forked child whose standard output goes to
// a temporary file (the programs print their working); the child runs it
// once, repeats it until a fifth of a second has passed to time one call,
// and sends its outcome back through a pipe. The parent waits with a time
// limit, so a method that loops, runs out of time or crashes costs one row.
//
// Cost: one fork per method; reading is linear in the instance's size.

#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "call_count.h"

// ---------------------------------------------------------------------------
// Counting calls: the tools' sources are compiled with the compiler's
// function instrumentation (course_count_calls), and call_count.h counts the
// entries of the one function being watched. The programs are not touched.

namespace compare {

template <typename Function>
inline void watch(Function* function) {
    testsupport::watchCalls(function);
}

// The entries of the watched function since watch().
inline long long calls() {
    return testsupport::watchedCalls();
}

// ---------------------------------------------------------------------------
// Reading an instance: whitespace-separated tokens, '#' starts a comment
// that runs to the end of its line. The first problem found is kept in
// error, with its line number, and every later read fails at once.

constexpr size_t MAX_INSTANCE_BYTES = 16u << 20;

struct Reader {
    std::string text;
    size_t pos = 0;
    int line = 1;
    int lastLine = 1;  // the line of the last token read
    std::string error;
};

inline bool fail(Reader& reader, const std::string& message) {
    if (reader.error.empty()) {
        reader.error = "line " + std::to_string(reader.line) + ": " + message;
    }
    return false;
}

// Skips white space and comments; true when a token follows.
inline bool atToken(Reader& reader) {
    while (reader.pos < reader.text.size()) {
        char ch = reader.text[reader.pos];
        if (ch == '\n') {
            reader.line++;
            reader.pos++;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            reader.pos++;
        } else if (ch == '#') {
            while (reader.pos < reader.text.size() && reader.text[reader.pos] != '\n') {
                reader.pos++;
            }
        } else {
            return true;
        }
    }
    return false;
}

inline bool atEnd(Reader& reader) {
    return !atToken(reader);
}

// A token as a message shows it: at most 20 bytes, other bytes than
// printable ASCII as \xNN.
inline std::string shown(const std::string& token) {
    std::string text;
    for (size_t k = 0; k < token.size() && k < 20; k++) {
        unsigned char ch = static_cast<unsigned char>(token[k]);
        if (ch >= 0x20 && ch < 0x7f) {
            text += static_cast<char>(ch);
        } else {
            char code[8];
            snprintf(code, sizeof code, "\\x%02X", ch);
            text += code;
        }
    }
    if (token.size() > 20) {
        text += "...";
    }
    return "'" + text + "'";
}

inline std::string nextToken(Reader& reader) {
    size_t start = reader.pos;
    while (reader.pos < reader.text.size()) {
        char ch = reader.text[reader.pos];
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '#') {
            break;
        }
        reader.pos++;
    }
    return reader.text.substr(start, reader.pos - start);
}

// Reads a word (a token of any kind) into word.
inline bool readWord(Reader& reader, const std::string& what, std::string& word) {
    if (!reader.error.empty()) {
        return false;
    }
    if (!atToken(reader)) {
        reader.line = reader.lastLine;
        return fail(reader, "expected " + what + ", but the instance ends after this line");
    }
    reader.lastLine = reader.line;
    word = nextToken(reader);
    return true;
}

// Reads a whole number from low to high into value.
inline bool readInt(Reader& reader, const std::string& what, long long low, long long high,
                    int& value) {
    std::string token;
    if (!readWord(reader, what, token)) {
        return false;
    }
    size_t k = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (k == token.size()) {
        return fail(reader, "expected " + what + " (a whole number), found " + shown(token));
    }
    long long number = 0;
    bool tooLarge = false;
    for (; k < token.size(); k++) {
        if (token[k] < '0' || token[k] > '9') {
            return fail(reader, "expected " + what + " (a whole number), found " + shown(token));
        }
        if (number > 1000000000000LL) {
            tooLarge = true;
        } else {
            number = number * 10 + (token[k] - '0');
        }
    }
    if (token[0] == '-') {
        number = -number;
    }
    if (tooLarge || number < -2147483648LL || number > 2147483647LL) {
        return fail(reader, what + " " + shown(token) + " does not fit an int");
    }
    if (number < low || number > high) {
        return fail(reader, what + " must be " + std::to_string(low) + " to " +
                                std::to_string(high) + ", found " + std::to_string(number));
    }
    value = static_cast<int>(number);
    return true;
}

// After the last value: anything left over is a mistake in the instance.
inline bool expectEnd(Reader& reader, const std::string& after) {
    if (!reader.error.empty()) {
        return false;
    }
    if (atToken(reader)) {
        return fail(reader, "unexpected " + shown(nextToken(reader)) + " after " + after);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Methods and their outcomes.

struct Outcome {
    std::string answer;   // what the method found, in a few words
    std::string verdict;  // how that compares with the reference
    bool agrees = true;   // false when an exact method missed the reference
    std::string work;     // a work figure such as "27 calls", or empty
};

struct Method {
    std::string name;    // the program whose functions run, e.g. "knapsack_backtrack"
    std::string how;     // the method in a few words
    bool exact = true;   // an exact method must agree with the reference
    std::string notRun;  // when not empty: why the method is not run on this instance
    // Runs the method once from a fresh start. The program's own printing
    // goes to a temporary file, which printed() reads back.
    std::function<Outcome()> run;
};

// What the current method has printed so far, in its first run: the
// child's standard output is a temporary file.
inline std::string printed() {
    fflush(stdout);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = pread(STDOUT_FILENO, buffer, sizeof buffer, static_cast<off_t>(text.size()))) >
           0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// "1 call", "2 calls": a count with its noun.
inline std::string counted(long long count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

inline int countOf(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        count++;
    }
    return count;
}

struct Options {
    double timeout = 5;     // seconds a method may run, its timing repeats included
    bool showTimes = true;  // the time column (left out for reproducible tables)
};

struct Row {
    std::string method;
    std::string how;
    std::string answer;
    std::string verdict;
    std::string work;
    std::string time;
    bool exact = true;
    bool ran = false;
    bool agrees = false;
};

inline std::string formatSeconds(double seconds) {
    char text[32];
    if (seconds < 1e-6) {
        snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    } else if (seconds < 1) {
        snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    } else {
        snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

// The child's outcome travels as fields, each a length, a colon and bytes.
inline void putField(std::string& message, const std::string& field) {
    message += std::to_string(field.size()) + ":" + field;
}

inline bool takeField(const std::string& message, size_t& at, std::string& field) {
    size_t colon = message.find(':', at);
    if (colon == std::string::npos) {
        return false;
    }
    size_t length = std::strtoul(message.c_str() + at, nullptr, 10);
    if (colon + 1 + length > message.size()) {
        return false;
    }
    field = message.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

[[noreturn]] inline void runChild(const Method& method, int resultFd) {
    // A crash leaves no core file, and a bad access or a stack overflow
    // ends the child with SIGSEGV, the same row in every build, even where
    // a sanitizer's handler would report it in its own way.
    rlimit core = {0, 0};
    setrlimit(RLIMIT_CORE, &core);
    signal(SIGSEGV, SIG_DFL);
    // The program's printing goes to a temporary file, readable by printed().
    FILE* scratch = tmpfile();
    if (scratch == nullptr || dup2(fileno(scratch), STDOUT_FILENO) < 0) {
        _exit(120);
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    Outcome outcome = method.run();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Repeat until a fifth of a second has passed, so a short method's time
    // per call is an average over many calls.
    long long calls = 1;
    if (elapsed < 0.2) {
        fflush(stdout);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) {
            _exit(120);
        }
        while (elapsed < 0.2 && calls < 100000000) {
            method.run();
            calls++;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    std::string message;
    putField(message, outcome.answer);
    putField(message, outcome.verdict);
    putField(message, outcome.agrees ? "1" : "0");
    putField(message, outcome.work);
    putField(message, formatSeconds(elapsed / static_cast<double>(calls)));
    size_t written = 0;
    while (written < message.size()) {
        ssize_t count = write(resultFd, message.data() + written, message.size() - written);
        if (count <= 0) {
            _exit(121);
        }
        written += static_cast<size_t>(count);
    }
    _exit(0);
}

inline std::string signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV, a bad memory access or a stack overflow";
        case SIGBUS:
            return "SIGBUS";
        case SIGABRT:
            return "SIGABRT";
        case SIGFPE:
            return "SIGFPE, an arithmetic fault";
        case SIGILL:
            return "SIGILL";
        default:
            return "signal " + std::to_string(signal);
    }
}

// Reads what the child sends until it closes the pipe or time runs out.
// Says on standard error what runs longer than a second.
inline bool collect(int fd, const std::string& name, double timeout, std::string& message) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    bool announced = false;
    char buffer[4096];
    for (;;) {
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed >= timeout) {
            if (announced) {
                fprintf(stderr, " out of time\n");
            }
            return false;
        }
        double wait = timeout - elapsed;
        if (!announced) {
            wait = wait < 1 - elapsed ? wait : 1 - elapsed;
            if (wait <= 0) {
                fprintf(stderr, "compare: %s is running (at most %g s)...", name.c_str(), timeout);
                fflush(stderr);
                announced = true;
                continue;
            }
        }
        pollfd ready = {fd, POLLIN, 0};
        int polled = poll(&ready, 1, static_cast<int>(wait * 1000) + 1);
        if (polled < 0 && errno != EINTR) {
            return false;
        }
        if (polled > 0) {
            ssize_t count = read(fd, buffer, sizeof buffer);
            if (count > 0) {
                message.append(buffer, static_cast<size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                if (announced) {
                    fprintf(stderr, " done in %.1f s\n",
                            std::chrono::duration<double>(Clock::now() - start).count());
                }
                return true;
            }
        }
    }
}

// Runs one method in a child process and turns what happened into a row.
inline Row runMethod(const Method& method, const Options& options) {
    Row row;
    row.method = method.name;
    row.how = method.how;
    row.exact = method.exact;
    row.time = "-";
    if (!method.notRun.empty()) {
        row.answer = "not run: " + method.notRun;
        return row;
    }
    int result[2];
    int errors[2];
    if (pipe(result) != 0 || pipe(errors) != 0) {
        row.answer = "not run: no pipe for the child process";
        return row;
    }
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        row.answer = "not run: no child process";
        return row;
    }
    if (child == 0) {
        close(result[0]);
        close(errors[0]);
        dup2(errors[1], STDERR_FILENO);
        close(errors[1]);
        runChild(method, result[1]);
    }
    close(result[1]);
    close(errors[1]);
    std::string message;
    bool finished = collect(result[0], method.name, options.timeout, message);
    if (!finished) {
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(result[0]);
    std::string stderrText;
    char buffer[4096];
    ssize_t count = 0;
    while (stderrText.size() < 4096 && (count = read(errors[0], buffer, sizeof buffer)) > 0) {
        stderrText.append(buffer, static_cast<size_t>(count));
    }
    close(errors[0]);
    std::string firstLine = stderrText.substr(0, stderrText.find('\n'));

    if (!finished) {
        char text[64];
        snprintf(text, sizeof text, "ran out of time (%g s; --timeout S gives more)",
                 options.timeout);
        row.answer = text;
        row.verdict = "-";
        return row;
    }
    if (WIFSIGNALED(status)) {
        row.answer = "crashed: " + signalName(WTERMSIG(status));
        row.verdict = "-";
        return row;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        row.answer = "stopped with exit status " + std::to_string(WEXITSTATUS(status));
        if (!firstLine.empty()) {
            row.answer += ": " + firstLine;
        }
        row.verdict = "-";
        return row;
    }
    std::string agrees;
    size_t at = 0;
    if (!takeField(message, at, row.answer) || !takeField(message, at, row.verdict) ||
        !takeField(message, at, agrees) || !takeField(message, at, row.work) ||
        !takeField(message, at, row.time)) {
        row.answer = "no outcome from the child process";
        row.verdict = "-";
        return row;
    }
    row.ran = true;
    row.agrees = agrees == "1";
    if (!options.showTimes) {
        row.time = "-";
    }
    return row;
}

// ---------------------------------------------------------------------------
// The table.

inline size_t displayWidth(const std::string& text) {
    size_t width = 0;
    for (unsigned char ch : text) {
        if ((ch & 0xC0) != 0x80) {
            width++;
        }
    }
    return width;
}

inline void printCell(const std::string& text, size_t width, bool last) {
    fputs(text.c_str(), stdout);
    if (!last) {
        for (size_t k = displayWidth(text); k < width + 2; k++) {
            putchar(' ');
        }
    }
}

// Prints the rows and the summary; the exit status is 0 when every exact
// method that ran agrees with the reference, 1 otherwise.
inline int printTable(const std::vector<Row>& rows, const Options& options) {
    std::vector<std::vector<std::string>> cells;
    cells.push_back({"method", "how", "answer", "reference", "work"});
    if (options.showTimes) {
        cells[0].push_back("time per call");
    }
    for (const Row& row : rows) {
        std::vector<std::string> line = {row.method, row.how, row.answer,
                                         row.verdict.empty() ? "-" : row.verdict,
                                         row.work.empty() ? "-" : row.work};
        if (options.showTimes) {
            line.push_back(row.time);
        }
        cells.push_back(line);
    }
    std::vector<size_t> widths(cells[0].size(), 0);
    for (const std::vector<std::string>& line : cells) {
        for (size_t k = 0; k < line.size(); k++) {
            widths[k] = displayWidth(line[k]) > widths[k] ? displayWidth(line[k]) : widths[k];
        }
    }
    for (const std::vector<std::string>& line : cells) {
        for (size_t k = 0; k < line.size(); k++) {
            printCell(line[k], widths[k], k + 1 == line.size());
        }
        putchar('\n');
    }

    int exact = 0;
    int notRun = 0;
    int unchecked = 0;  // ran, but the reference was skipped
    std::string missed;
    for (const Row& row : rows) {
        if (!row.exact) {
            continue;
        }
        if (row.answer.rfind("not run:", 0) == 0) {
            notRun++;
            continue;
        }
        if (row.ran && row.verdict.rfind("not checked", 0) == 0) {
            unchecked++;
            continue;
        }
        exact++;
        if (!row.ran || !row.agrees) {
            missed += missed.empty() ? row.method : ", " + row.method;
        }
    }
    putchar('\n');
    std::string skipped =
        notRun == 0 ? "" : " (" + std::to_string(notRun) + " not run on this instance)";
    if (unchecked > 0) {
        skipped +=
            " (" + std::to_string(unchecked) + " not checked: no reference on this instance)";
    }
    if (exact == 0 && notRun == 0 && unchecked == 0) {
        printf(
            "summary: every method here is a heuristic; its reference column says how far "
            "it is from the reference\n");
        return 0;
    }
    if (exact == 0) {
        printf("summary: no exact method was checked against the reference%s\n", skipped.c_str());
        return 0;
    }
    if (missed.empty()) {
        printf("summary: every exact method that ran (%d) agrees with the reference%s\n", exact,
               skipped.c_str());
        return 0;
    }
    printf("summary: not every exact method agrees with the reference: %s%s\n", missed.c_str(),
           skipped.c_str());
    return 1;
}

// ---------------------------------------------------------------------------
// The command line shared by every problem:
//   compare_<problem> [--example | FILE | -] [--timeout S] [--no-times] [--help]

struct Problem {
    const char* name;      // the word ./compare takes
    const char* format;    // the instance format, for --help
    const char* example;   // a small instance, for --help and --example
    bool rawText = false;  // the instance is any text, not numbers and comments
};

constexpr int BAD_INSTANCE = 2;  // exit status of a bad instance or command line

[[noreturn]] inline void refuse(const Problem& problem, const std::string& source,
                                const std::string& message) {
    fprintf(stderr, "compare %s: %s: %s\n", problem.name, source.c_str(), message.c_str());
    exit(BAD_INSTANCE);
}

inline void printHelp(const Problem& problem) {
    printf("usage: ./compare %s [FILE | - | --example] [--timeout S] [--no-times]\n\n",
           problem.name);
    printf("%s\n", problem.format);
    if (!problem.rawText) {
        puts("A '#' starts a comment that runs to the end of its line.");
    }
    printf(
        "Without FILE (or with -) the instance is read from standard input. A bad\n"
        "instance or command line is refused with a message saying what is wrong, and\n"
        "exit status %d; the status is 1 when an exact method does not agree with the\n"
        "reference, 0 when all agree.\n\n"
        "--example      the small instance below\n"
        "--timeout S    seconds each method may run (default 5)\n"
        "--no-times     leave out the time column\n\n"
        "Example:\n\n%s",
        BAD_INSTANCE, problem.example);
}

// Reads the command line and the instance text; returns the instance's name
// for messages ("standard input", the file's path, or "example").
inline std::string readCommandLine(const Problem& problem, int argc, char** argv, Options& options,
                                   Reader& reader) {
    std::string path;
    bool example = false;
    for (int k = 1; k < argc; k++) {
        std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            printHelp(problem);
            exit(0);
        } else if (arg == "--example") {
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
        } else if (arg.size() > 1 && arg[0] == '-') {
            refuse(problem, "command line", "unknown option '" + arg + "' (--help shows them)");
        } else if (!path.empty() || example) {
            refuse(problem, "command line", "give one instance: a FILE, - or --example");
        } else {
            path = arg;
        }
    }
    if (example) {
        reader.text = problem.example;
        return "example";
    }
    FILE* file = stdin;
    std::string source = "standard input";
    if (!path.empty() && path != "-") {
        source = path;
        file = fopen(path.c_str(), "rb");
        if (file == nullptr) {
            refuse(problem, source, std::string("cannot open the file: ") + strerror(errno));
        }
    } else if (isatty(STDIN_FILENO)) {
        fprintf(stderr,
                "compare %s: reading the instance from standard input (end it with Ctrl-D; "
                "--help shows the format)\n",
                problem.name);
    }
    char buffer[65536];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) {
        reader.text.append(buffer, got);
        if (reader.text.size() > MAX_INSTANCE_BYTES) {
            refuse(problem, source, "the instance is larger than 16 MiB");
        }
    }
    bool failed = ferror(file) != 0;
    int error = errno;
    if (file != stdin) {
        fclose(file);
    }
    if (failed) {
        refuse(problem, source, std::string("cannot read the file: ") + strerror(error));
    }
    if (problem.rawText ? reader.text.empty() : atEnd(reader)) {
        refuse(problem, source, "the instance is empty (--help shows the format)");
    }
    reader.pos = 0;
    reader.line = 1;
    reader.lastLine = 1;
    return source;
}

// Reads the command line and the instance with read, or refuses them with
// the message of the first problem found (exit status 2).
template <typename Instance>
inline Instance loadInstance(const Problem& problem, int argc, char** argv, Options& options,
                             bool (*read)(Reader&, Instance&)) {
    Reader reader;
    std::string source = readCommandLine(problem, argc, argv, options, reader);
    Instance instance{};
    if (!read(reader, instance)) {
        refuse(problem, source, reader.error);
    }
    return instance;
}

// For a reader's fuzz target: reads any bytes as an instance with read;
// false when they are refused. A refusal that does not say what is wrong
// (or, when namesLine, which line) aborts the run.
template <typename Instance>
inline bool fuzzRead(const void* data, size_t size, bool (*read)(Reader&, Instance&),
                     Instance& instance, bool namesLine = true) {
    Reader reader;
    reader.text.assign(static_cast<const char*>(data), size);
    if (read(reader, instance)) {
        return true;
    }
    if (reader.error.empty() || (namesLine && reader.error.rfind("line ", 0) != 0)) {
        abort();
    }
    return false;
}

// Runs every method and prints the table under its heading; returns the
// exit status.
inline int runAll(const std::string& heading, const std::vector<Method>& methods,
                  const Options& options) {
    printf("%s\n\n", heading.c_str());
    fflush(stdout);
    std::vector<Row> rows;
    for (const Method& method : methods) {
        rows.push_back(runMethod(method, options));
    }
    return printTable(rows, options);
}

}  // namespace compare

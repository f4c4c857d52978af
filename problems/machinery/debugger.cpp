// Running one method under the debugger (debugger.h).

#include "machinery/debugger.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/messages.h"
#include "machinery/processes.h"
#include "machinery/words.h"

namespace compare {

namespace {

// The path of name in PATH, or empty.
std::string onPath(const std::string& name) {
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

// The script's requests: the record limit (and whether to go on past it),
// then a line per probe.
std::string requestsOf(const Tracer& tracer, long recordLimit, bool onward) {
    std::string requests = "limit\t" + std::to_string(recordLimit) + "\n";
    requests += onward ? "onward\n" : "";
    for (const Probe& probe : tracer.probes) {
        requests += "probe\t" + probe.event + "\t" + probe.function + "\t" +
                    std::to_string(probe.occurrence) + "\t" + probe.pattern;
        for (const std::string& read : probe.reads) {
            requests += "\t" + read;
        }
        requests += "\n";
    }
    return requests;
}

// The temporary files the debugger's script reads and writes.
struct TraceFiles {
    int request = anonymousFile();
    int record = anonymousFile();
    int outcome = anonymousFile();
    int error = anonymousFile();

    explicit TraceFiles(const std::string& requests) {
        if (request < 0 || record < 0 || outcome < 0 || error < 0 ||
            !writeAll(request, requests.data(), requests.size())) {
            toolFailure("cannot make the trace's temporary files in " + temporaryFolder() + ": " +
                        strerror(errno));
        }
    }
    ~TraceFiles() {
        for (int fd : {request, record, outcome, error}) {
            close(fd);
        }
    }
    TraceFiles(const TraceFiles&) = delete;
    TraceFiles& operator=(const TraceFiles&) = delete;
};

// Moves fd to the descriptor target in a child about to exec.
void placeDescriptor(int fd, int target) {
    if (fd == target) {
        int flags = fcntl(fd, F_GETFD);
        fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
    } else if (dup2(fd, target) < 0) {
        _exit(124);
    }
}

// In the child: the instance on standard input, the script's files on
// descriptors 3 to 5, its errors on standard error; then gdb.
[[noreturn]] void execDebugger(const TraceTools& tools, const TraceFiles& files, int instanceFd,
                               size_t methodIndex) {
    dieWithParent();
    // Out of the way of descriptors 0 to 5 first, then into place.
    int moved[5] = {instanceFd, files.outcome, files.request, files.record, files.error};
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
    if (tools.stackKiB > 0) {
        rlimit stack = {};
        getrlimit(RLIMIT_STACK, &stack);
        stack.rlim_cur = static_cast<rlim_t>(tools.stackKiB) << 10;
        setrlimit(RLIMIT_STACK, &stack);
    }
    std::vector<std::string> arguments = tools.arguments;
    if (arguments.empty()) {
        arguments = {"--work-of", std::to_string(methodIndex)};
    }
    // No downloads of debugging information, no scripts auto-loaded: the
    // trace build carries all the debugger needs.
    std::vector<std::string> words = {"gdb",    "-nx",
                                      "-batch", "-q",
                                      "-iex",   "set debuginfod enabled off",
                                      "-iex",   "set auto-load no",
                                      "-x",     tools.script,
                                      "--args", tools.build};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(&word[0]);
    }
    argv.push_back(nullptr);
    execv(tools.gdb.c_str(), argv.data());
    _exit(127);
}

// The processor seconds of a process, all its threads, from /proc; -1
// when they cannot be read.
double processSeconds(pid_t pid) {
    std::string stat;
    int fd = open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    readWhole(fd, stat);
    close(fd);
    // After the name in parentheses: the state (field 3) ... utime (14)
    // and stime (15), in clock ticks.
    size_t at = stat.rfind(')');
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (at == std::string::npos ||
        sscanf(stat.c_str() + at + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu",
               &user, &system) != 2) {
        return -1;
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The processor seconds of the debugger and of the program it runs (its
// children), or -1 when /proc cannot say.
double debuggingSeconds(pid_t debugger) {
    double seconds = processSeconds(debugger);
    if (seconds < 0) {
        return -1;
    }
    std::string children;
    std::string path =
        "/proc/" + std::to_string(debugger) + "/task/" + std::to_string(debugger) + "/children";
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        readWhole(fd, children);
        close(fd);
    }
    const char* at = children.c_str();
    for (;;) {
        char* end = nullptr;
        long child = strtol(at, &end, 10);
        if (end == at) {
            break;
        }
        double more = processSeconds(static_cast<pid_t>(child));
        seconds += more > 0 ? more : 0;
        at = end;
    }
    return seconds;
}

// Waits for the debugger while it and its program have used less than
// seconds of processor time (wall-clock time where /proc cannot tell);
// false when it was out of time and was killed.
bool waitDebugger(pid_t child, double seconds) {
    auto started = std::chrono::steady_clock::now();
    int status = 0;
    while (!childEnded(child, status)) {
        double used = debuggingSeconds(child);
        if (used < 0) {
            used =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        if (used > seconds) {
            kill(child, SIGKILL);
            waitChild(child);
            return false;
        }
        usleep(5000);
    }
    return true;
}

// One record: its event, then its tab-separated fields.
Record recordOf(const std::string& raw, size_t at, size_t end) {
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
    return record;
}

// The records up to the one that says how the run ended; a record cut
// short by the debugger's end is left out.
void readRecords(int recordFd, Observed& observed) {
    std::string raw;
    readWhole(recordFd, raw);
    size_t at = 0;
    while (at < raw.size()) {
        size_t end = raw.find('\n', at);
        if (end == std::string::npos) {
            break;
        }
        Record record = recordOf(raw, at, end);
        at = end + 1;
        if (record.event == "$cut") {
            observed.cut = true;
            continue;
        }
        if (record.event == "end" || record.event == "limit" || record.event == "crash" ||
            record.event == "error") {
            observed.ending = record.event;
            observed.detail = record.fields.empty() ? "" : record.fields[0];
            observed.depth = record.event == "crash" ? record.number(1) : 0;
            return;
        }
        observed.records.push_back(record);
    }
}

// What the program said of a crash on the stack's guard, and of an
// exception that ended its call.
void readOutcome(int outcomeFd, Observed& observed) {
    std::string messages;
    readWhole(outcomeFd, messages);
    std::vector<std::string> fields;
    while (takeMessage(messages, fields)) {
        if (fields.size() == 3 && fields[0] == "crash" && fields[1] == "overflow") {
            observed.overflow = stackOverflowed(strtoull(fields[2].c_str(), nullptr, 10));
        } else if (fields.size() == 4 && fields[0] == "report" && fields[1] == "exception") {
            observed.thrown = fields[2] + (fields[3].empty() ? "" : ": " + fields[3]);
        }
    }
}

}  // namespace

TraceTools traceTools() {
    TraceTools tools;
    tools.gdb = onPath("gdb");
    if (tools.gdb.empty()) {
        toolFailure(
            "--trace and --html run the methods under the debugger gdb, which is not installed; "
            "install it "
            "with: sudo apt-get install gdb (or: ./compare --install-deps " +
            problemWord() + " ...)");
    }
    tools.build = besideTool("_trace", R_OK);
    tools.script = besideTool("/compare_trace.py", R_OK);
    if (tools.build.empty() || tools.script.empty()) {
        toolFailure("--trace needs the trace build and compare_trace.py beside the tool");
    }
    return tools;
}

Observed observe(const TraceTools& tools, const Tracer& tracer, size_t methodIndex, int instanceFd,
                 long recordLimit, double seconds, bool onward) {
    TraceFiles files(requestsOf(tracer, recordLimit, onward));
    pid_t child = startChild("the debugger");
    if (child == 0) {
        execDebugger(tools, files, instanceFd, methodIndex);
    }
    bool inTime = waitDebugger(child, seconds + 10);
    Observed observed;
    readRecords(files.record, observed);
    if (!inTime) {
        observed.ending = "late";
    } else if (observed.ending == "crash" || observed.ending == "end") {
        readOutcome(files.outcome, observed);
    } else if (observed.ending.empty()) {
        std::string errors;
        readWhole(files.error, errors);
        observed.ending = "error";
        observed.detail = errors.substr(0, errors.find('\n'));
        if (observed.detail.empty()) {
            observed.detail = "the debugger ended without a word";
        }
    }
    return observed;
}

}  // namespace compare

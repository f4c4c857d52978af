// The driver's run in a learner's program (driver.h).
//
//   PROGRAM row [--timed] [--functions LIST] [--heap MIB]   one call, for a row of the table
//   PROGRAM trace                              the same call under the debugger,
//                                              the learner's printing thrown away
//   PROGRAM hunt LIMIT [--each] [--heap MIB]   a hunt's calls, one after another
//                                              (learner/driver_hunt.cpp)
//
// Standard input holds the call, one string (learner_values.h) made of the
// comparison floor of the counting build (0: none) and the arguments.
// Every message goes to descriptor 3 (messages.h): an "outcome" with the
// answer's bytes, the counts ("CALLS COMPARISONS"), the first run's
// seconds and the deepest nesting of the file's functions; with --timed,
// then the "time" of repeated calls; a "report" when the function threw an
// exception, which ends the program. The counting build reads the list of
// the file's functions from LIST; the sanitized build limits its heap to
// MIB (variant.h).

#include "learner/driver.h"

#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "learner/variant.h"
#include "machinery/files.h"
#include "machinery/learner_values.h"
#include "machinery/messages.h"
#include "machinery/repeat_timing.h"
#include "machinery/stack_overflow.h"

namespace compare_driver {

namespace {

constexpr int RESULT_FD = 3;

// The type of the exception being handled, as written in the source.
std::string exceptionType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) {
        return "an exception";
    }
    int status = 0;
    char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type->name();
    free(readable);
    return name;
}

}  // namespace

void runReporting(Call& call, void (*before)()) {
    std::string what;
    std::string type;
    try {
        call.run();
        return;
    } catch (const std::exception& thrown) {
        what = thrown.what();
        type = exceptionType();
    } catch (...) {
        type = exceptionType();
    }
    if (before != nullptr) {
        before();
    }
    compare::sendMessage(RESULT_FD, "report", {"exception", type, what});
    _exit(0);
}

namespace {

void sendOutcome(const std::string& answer, const Counts& counts, double seconds) {
    char text[32];
    snprintf(text, sizeof text, "%.9g", seconds);
    compare::sendMessage(
        RESULT_FD, "outcome",
        {answer, "", "1", std::to_string(counts.calls) + " " + std::to_string(counts.comparisons),
         text, std::to_string(counts.deepest)});
}

// The learner's printing goes nowhere from now on.
void silence() {
    fflush(stdout);
    fflush(stderr);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        close(devNull);
    }
}

}  // namespace

void fail(const std::string& message) {
    compare::sendMessage(RESULT_FD, "error", {"the learner's program: " + message});
    _exit(120);
}

namespace {

// The calls on standard input, each one string of the floor and the
// arguments.
std::vector<std::string> readCalls() {
    std::string input;
    if (!compare::readWhole(STDIN_FILENO, input)) {
        fail("cannot read its calls");
    }
    std::vector<std::string> calls;
    size_t at = 0;
    while (at < input.size()) {
        std::string call;
        if (!compare::values::take(input, at, call)) {
            fail("its calls are cut short");
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace

int takeCall(Call& call, const std::string& bytes) {
    size_t at = 0;
    int floor = 0;
    if (!compare::values::take(bytes, at, floor) || !call.take(bytes.substr(at))) {
        fail("a call's arguments are not its function's");
    }
    return floor;
}

namespace {

void row(Call& call, const std::string& bytes, bool timed) {
    int floor = takeCall(call, bytes);
    startCounting(floor);
    double start = compare::processorSeconds();
    runReporting(call);
    double first = compare::processorSeconds() - start;
    Counts counts = stopCounting();
    sendOutcome(call.answer(), counts, first);
    if (!timed) {
        return;
    }
    silence();
    compare::Repeats repeats;
    try {
        Call* repeated = &call;
        repeats = compare::timeRepeats(
            [](const void* context) { (*static_cast<Call* const*>(context))->run(); }, &repeated,
            first);
    } catch (...) {
        return;  // a repeat that throws loses the time only
    }
    compare::sendMessage(RESULT_FD, "time", compare::timeFields(repeats));
}

}  // namespace

int serve(int argc, char** argv, Call& call) {
    compare::catchStackOverflow(RESULT_FD);
    std::string mode = argc > 1 ? argv[1] : "";
    bool timed = false;
    bool each = false;
    long long heapMiB = 0;
    for (int k = 2; k < argc; k++) {
        if (strcmp(argv[k], "--timed") == 0) {
            timed = true;
        } else if (strcmp(argv[k], "--each") == 0) {
            each = true;
        } else if (strcmp(argv[k], "--functions") == 0 && k + 1 < argc) {
            countFunctionsOf(argv[++k]);
        } else if (strcmp(argv[k], "--heap") == 0 && k + 1 < argc) {
            heapMiB = strtoll(argv[++k], nullptr, 10);
        }
    }
    watchMemory(call, heapMiB);
    if (mode == "hunt" && argc > 2) {
        serveHunt(call, strtod(argv[2], nullptr), each);
    }
    std::vector<std::string> calls = readCalls();
    if ((mode == "row" || mode == "trace") && calls.size() == 1) {
        if (mode == "trace") {
            silence();
        }
        row(call, calls[0], timed);
    } else {
        fail("started with no calls it knows");
    }
    _exit(0);
}

}  // namespace compare_driver

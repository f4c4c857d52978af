// The hunt's calls in one run of a learner's program (driver.h).
//
//   PROGRAM hunt LIMIT [--each]
//
// Descriptor 4 holds the calls, one after another, each one string
// (learner_values.h) of the floor and the arguments, as a row's standard
// input does; each gets an "outcome" with the answer's bytes on descriptor
// 3, in order, and the calls' end ends the program. The answers are sent a
// few at a time (--each: each one before the next call starts): when no
// call is waiting, when they fill 16 KiB, and when the oldest is a
// millisecond old. Whatever ends the run on a call sends the answers before
// it first where the driver sees it coming, so that the tool knows which
// call it was: a "report" follows them (an exception: as a row's; out of
// time: "time"). A crash loses the answers not sent; the tool then runs
// those calls again with --each.
//
// Each call gets LIMIT seconds of processor time, counted as the hunt's
// child counts a course method's (profiling_timer.h); the tick past the
// limit ends the program by the timer's signal.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>

#include <poll.h>
#include <unistd.h>

#include "learner/driver.h"
#include "machinery/files.h"
#include "machinery/learner_values.h"
#include "machinery/messages.h"
#include "machinery/profiling_timer.h"

namespace compare_driver {

namespace {

constexpr int RESULT_FD = 3;
constexpr int CALLS_FD = 4;
constexpr size_t SENT_AT = 16 << 10;
using Clock = std::chrono::steady_clock;
constexpr Clock::duration OLDEST = std::chrono::milliseconds(1);

volatile sig_atomic_t calling = 0;  // 1 while the learner's function runs
volatile sig_atomic_t ticks = 0;    // ticks since the call began
std::string unsent;                 // whole answers not sent yet
std::string outOfTime;              // the report of a call out of time, made beforehand

void sendAnswers() {
    calling = 0;
    if (!unsent.empty()) {
        if (!compare::writeAll(RESULT_FD, unsent.data(), unsent.size())) {
            _exit(121);
        }
        unsent.clear();
    }
}

// Only while the function runs: unsent is then whole and left alone, and
// the report was made before (no allocation here).
void onTick(int) {
    if (calling != 0 && ++ticks > compare::LIMIT_TICKS) {
        compare::writeAll(RESULT_FD, unsent.data(), unsent.size());
        compare::writeAll(RESULT_FD, outOfTime.data(), outOfTime.size());
        signal(SIGPROF, SIG_DFL);
        raise(SIGPROF);
    }
}

bool waiting(int fd) {
    pollfd ready = {fd, POLLIN, 0};
    return poll(&ready, 1, 0) > 0;
}

// The calls, read as they come.
class Calls {
   public:
    // The next call's bytes; false when the calls have ended. The answers
    // are sent before the driver waits for more.
    bool next(std::string& call) {
        for (;;) {
            size_t at = at_;
            if (compare::values::take(buffer_, at, call)) {
                at_ = at;
                return true;
            }
            buffer_.erase(0, at_);
            at_ = 0;
            if (!unsent.empty() && !waiting(CALLS_FD)) {
                sendAnswers();
            }
            char bytes[1 << 16];
            ssize_t got = read(CALLS_FD, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                fail("cannot read its calls");
            }
            if (got == 0) {
                if (!buffer_.empty()) {
                    fail("its calls are cut short");
                }
                return false;
            }
            buffer_.append(bytes, static_cast<size_t>(got));
        }
    }

   private:
    std::string buffer_;
    size_t at_ = 0;
};

}  // namespace

void serveHunt(Call& call, double limit, bool each) {
    if (!(limit > 0)) {
        fail("started with no limit of time for its calls");
    }
    compare::appendMessage(outOfTime, "report", {"time"});
    compare::startProfilingTimer(limit, onTick);
    Calls calls;
    std::string bytes;
    Clock::time_point oldest;
    while (calls.next(bytes)) {
        takeCall(call, bytes);
        ticks = 0;
        calling = 1;
        runReporting(call, sendAnswers);
        calling = 0;
        if (unsent.empty()) {
            oldest = Clock::now();
        }
        compare::appendMessage(unsent, "outcome", {call.answer()});
        if (each || unsent.size() >= SENT_AT || Clock::now() - oldest >= OLDEST) {
            sendAnswers();
        }
    }
    sendAnswers();
    _exit(0);
}

}  // namespace compare_driver

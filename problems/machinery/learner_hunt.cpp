// A learner's method on the hunt's candidates (learner_hunt.h).

#include "machinery/learner_hunt.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/hunt_batch.h"
#include "machinery/learner_run.h"
#include "machinery/learner_values.h"
#include "machinery/messages.h"
#include "machinery/processes.h"
#include "machinery/watch.h"

namespace compare {

namespace learner_hunt {

// The calls written ahead of the answers read.
constexpr size_t WINDOW = 256;

using Clock = std::chrono::steady_clock;

void makeClosingPipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) {
        toolFailure(std::string("cannot make a pipe for your program: ") + strerror(errno));
    }
}

// One run of the learner's program on calls, written to it as they come
// and answered in order.
class Run {
   public:
    Run(const LearnerProgram& program, int stackKiB, bool each, double limit)
        : stack_(stackKiB), each_(each), limit_(limit), lastLook_(Clock::now()) {
        int calls[2];
        int answers[2];
        makeClosingPipe(calls);
        makeClosingPipe(answers);
        char seconds[32];
        snprintf(seconds, sizeof seconds, "%.17g", limit);
        std::vector<std::string> arguments = {"hunt", seconds};
        if (each) {
            arguments.emplace_back("--each");
        }
        // The sanitized build (--sanitize) ends its run at a fault, with no
        // answer: the call it was on is then tried in a run of its own,
        // whose report says what the fault was (runLearner).
        const bool sanitized = !program.sanitized.empty();
        SanitizedEnvironment environment;
        if (sanitized) {
            arguments.insert(arguments.end(), {"--heap", std::to_string(program.memoryMiB)});
            sanitizedEnvironment(program.memoryMiB, environment);
        }
        pid_ = startChild("your program");
        if (pid_ == 0) {
            execProgram(program, sanitized ? program.sanitized : program.plain, arguments, stackKiB,
                        {-1, answers[1], calls[0], -1},
                        sanitized ? environment.pointers.data() : nullptr);
        }
        close(calls[0]);
        close(answers[1]);
        calls_ = calls[1];
        answers_ = answers[0];
        fcntl(calls_, F_SETFL, O_NONBLOCK);
        haveClock_ = clock_getcpuclockid(pid_, &clock_) == 0;
        cpuAtAnswer_ = cpu();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Ends the run where it is.
    ~Run() {
        kill(pid_, SIGKILL);
        close(calls_);
        close(answers_);
        waitChild(pid_);
    }

    int stack() const {
        return stack_;
    }
    bool each() const {
        return each_;
    }
    long answered() const {
        return answered_;
    }
    // What the run said ended it on the call after its last answer ("time",
    // "exception"); empty when it said nothing.
    const std::string& ending() const {
        return ending_;
    }

    void send(const LearnerCall& call) {
        std::string bytes;
        values::put(bytes, 0);
        bytes += call.arguments;
        values::put(unsent_, bytes);
    }

    // The next call's answer; false when the run ended before it gave one.
    bool next(std::string& answer) {
        std::vector<std::string> fields;
        for (;;) {
            while (takeMessage(buffer_, fields)) {
                if (fields.size() == 2 && fields[0] == "outcome") {
                    answer = fields[1];
                    answered_++;
                    answeredSince_ = true;
                    return true;
                }
                if (fields.size() >= 2 && fields[0] == "report") {
                    ending_ = fields[1];
                }
            }
            if (!open_) {
                return false;
            }
            pump();
        }
    }

   private:
    double cpu() const {
        timespec now = {};
        if (haveClock_ && clock_gettime(clock_, &now) == 0) {
            return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        }
        return awake_;
    }

    // The program's own timer ends a call past its limit; this ends a run
    // whose call got far past it all the same (its timer put out of
    // action), or waited past waitLimit while the hunt was awake, each
    // counted from the last answer. A stop of the whole group (Ctrl-Z)
    // adds a tenth of a second at most, as for a row's run (watch.h).
    void endIfOverTime() {
        Clock::time_point now = Clock::now();
        double step = std::chrono::duration<double>(now - lastLook_).count();
        lastLook_ = now;
        awake_ += step < 0.1 ? step : 0.1;
        double used = cpu();
        if (answeredSince_) {
            answeredSince_ = false;
            cpuAtAnswer_ = used;
            awakeAtAnswer_ = awake_;
        }
        if (used - cpuAtAnswer_ >= 1.25 * limit_ + 0.1 ||
            awake_ - awakeAtAnswer_ >= waitLimit(limit_)) {
            kill(pid_, SIGKILL);
        }
    }

    // Writes what the pipe takes of the calls, reads what came of the
    // answers, waiting a little for either.
    void pump() {
        endIfOverTime();
        pollfd ready[2] = {{answers_, POLLIN, 0}, {calls_, POLLOUT, 0}};
        int polled = poll(ready, unsent_.empty() ? 1 : 2, 20);
        if (polled < 0 && errno != EINTR) {
            kill(pid_, SIGKILL);
        }
        if (polled <= 0) {
            return;
        }
        if (!unsent_.empty() && ready[1].revents != 0) {
            ssize_t wrote = write(calls_, unsent_.data(), unsent_.size());
            if (wrote > 0) {
                unsent_.erase(0, static_cast<size_t>(wrote));
            } else if (wrote < 0 && errno != EAGAIN && errno != EINTR) {
                unsent_.clear();  // the run has ended: its answers' end says so
            }
        }
        if (ready[0].revents != 0) {
            // A few answers a read: each one taken moves the rest of the
            // buffer up (takeMessage), so the buffer is kept short.
            char bytes[4096];
            ssize_t got = read(answers_, bytes, sizeof bytes);
            if (got > 0) {
                buffer_.append(bytes, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                open_ = false;
            }
        }
    }

    int stack_;
    bool each_;
    double limit_;
    pid_t pid_ = -1;
    int calls_ = -1;
    int answers_ = -1;
    std::string unsent_;  // calls not written yet
    std::string buffer_;  // answers read, not taken yet
    bool open_ = true;
    std::string ending_;
    long answered_ = 0;
    bool answeredSince_ = false;
    clockid_t clock_ = {};
    bool haveClock_ = false;
    Clock::time_point lastLook_;
    double awake_ = 0;
    double cpuAtAnswer_ = 0;
    double awakeAtAnswer_ = 0;
};

struct Entry {
    size_t candidate;
    std::shared_ptr<const LearnerCall> call;
};

}  // namespace learner_hunt

void huntLearner(const LearnerProgram& program, const LearnerCandidates& candidates, double limit) {
    using namespace learner_hunt;
    // A run that ended makes a write of calls fail, not the hunt.
    signal(SIGPIPE, SIG_IGN);
    std::deque<Entry> queue;  // made, not settled yet, in order
    size_t sent = 0;          // the entries at the queue's front the run has (or passed over)
    size_t made = 0;
    bool each = false;
    std::unique_ptr<Run> run;
    for (;;) {
        while (made < candidates.count && queue.size() < WINDOW) {
            queue.push_back({made, candidates.call(made)});
            made++;
        }
        if (queue.empty()) {
            return;
        }
        const Entry front = queue.front();
        if (!front.call) {
            candidates.result(front.candidate, NOT_RUN);
            queue.pop_front();
            sent -= sent > 0 ? 1 : 0;
            continue;
        }
        if (!run) {
            run = std::make_unique<Run>(program, front.call->stackKiB, each, limit);
            sent = 0;
        }
        // Calls with another stack wait for a run of their own.
        for (; sent < queue.size(); sent++) {
            const Entry& entry = queue[sent];
            if (entry.call && entry.call->stackKiB != run->stack()) {
                break;
            }
            if (entry.call) {
                run->send(*entry.call);
            }
        }
        if (sent == 0) {
            run.reset();
            continue;
        }
        bool first = run->answered() == 0;
        std::string answer;
        char result = MISSED;
        bool answered = run->next(answer);
        if (answered) {
            if (front.call->judge(answer).agrees) {
                candidates.result(front.candidate, REACHED);
                queue.pop_front();
                sent--;
                continue;
            }
        } else if (run->ending().empty() && !run->each()) {
            // Which call ended the run is not known (the answers it had not
            // sent are lost with it): those from the first unanswered go to
            // a run that sends each answer before the next call starts.
            run.reset();
            each = true;
            continue;
        }
        // A wrong answer or a call out of time on a run's first call is a
        // miss; anything else (a later call; a crash or an exception, which
        // may come of the memory or the stack that the driver's hunt mode
        // takes) is one only if the candidate misses in a run of its own.
        if (!first || (!answered && run->ending() != "time")) {
            result = candidates.alone(front.candidate);
        }
        candidates.result(front.candidate, result);
        queue.pop_front();
        if (result == MISSED) {
            return;
        }
        // The run's own state made the call miss: a fresh one for the rest.
        run.reset();
        each = false;
    }
}

}  // namespace compare

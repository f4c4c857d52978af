// Watching a method's child until it ends (watch.h).

#include "machinery/watch.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/messages.h"
#include "machinery/processes.h"
#include "machinery/words.h"

namespace compare {

namespace {

using Clock = std::chrono::steady_clock;

class ChildWatch {
   public:
    ChildWatch(pid_t child, int resultFd, const std::string& name, double limit)
        : child_(child),
          resultFd_(resultFd),
          name_(name),
          limit_(limit),
          start_(Clock::now()),
          lastLook_(start_) {
        haveClock_ = clock_getcpuclockid(child, &clock_) == 0;
        announce_ = isatty(STDERR_FILENO) != 0;
    }

    // Reads the child's messages until its pipe closes or its time is up.
    void follow() {
        bool open = true;
        while (open && !overTime()) {
            announceIfLong();
            open = readMore();
            takeMessages();
        }
    }

    // After the child ended: how, with its first line on standard error.
    Ending finish(int errorsFd) {
        int status = waitChild(child_);
        ending_.seconds = wall();
        ending_.stderrLine = firstLine(errorsFd);
        classify(status);
        announceEnd();
        return ending_;
    }

   private:
    double wall() const {
        return std::chrono::duration<double>(Clock::now() - start_).count();
    }

    // The child's processor time (wall-clock time where its clock cannot
    // be read).
    double cpu() const {
        if (haveClock_) {
            timespec now = {};
            if (clock_gettime(clock_, &now) == 0) {
                return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
            }
            return -1;
        }
        return wall();
    }

    bool haveOutcome() const {
        return !ending_.outcome.empty();
    }

    // The clock's time since the last look, at most a tenth of a second a
    // look: the watcher looks every 20 ms while it runs, so a stop of the
    // whole group (Ctrl-Z) adds a tenth at the most.
    void countAwake() {
        Clock::time_point now = Clock::now();
        double step = std::chrono::duration<double>(now - lastLook_).count();
        lastLook_ = now;
        awake_ += step < 0.1 ? step : 0.1;
    }

    // The first run past its limit is out of time; repeats that take more
    // than a second after it lose only the time. Either ends the child, and
    // so does waiting (asleep or blocked) past waitLimit while awake.
    bool overTime() {
        countAwake();
        double now = cpu();
        if (!haveOutcome() && now >= limit_) {
            ending_.kind = Ending::OutOfTime;
        } else if (!haveOutcome() && awake_ >= waitLimit(limit_)) {
            ending_.kind = Ending::OutOfTime;
            ending_.waited = awake_;
        } else if (!(haveOutcome() &&
                     (now >= cpuAtOutcome_ + 1.0 || awake_ >= awakeAtOutcome_ + waitLimit(1.0)))) {
            return false;
        }
        kill(child_, SIGKILL);
        killed_ = true;
        return true;
    }

    void announceIfLong() {
        if (announce_ && !announced_ && wall() >= 1 && !haveOutcome()) {
            fprintf(stderr, "%s: %s is running (at most %g s of processor time)...",
                    toolName().c_str(), name_.c_str(), limit_);
            fflush(stderr);
            announced_ = true;
        }
    }

    // Waits a little for bytes from the child; false once its pipe has
    // closed (or cannot be polled).
    bool readMore() {
        pollfd ready = {resultFd_, POLLIN, 0};
        int polled = poll(&ready, 1, 20);
        if (polled < 0 && errno != EINTR) {
            return false;
        }
        if (polled <= 0) {
            return true;
        }
        char bytes[4096];
        ssize_t count = read(resultFd_, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) {
            return true;
        }
        if (count <= 0) {
            return false;
        }
        buffer_.append(bytes, static_cast<size_t>(count));
        return true;
    }

    void takeMessages() {
        std::vector<std::string> fields;
        while (takeMessage(buffer_, fields)) {
            if (fields.empty()) {
                continue;
            }
            std::vector<std::string> rest(fields.begin() + 1, fields.end());
            if (fields[0] == "outcome") {
                ending_.outcome = rest;
                cpuAtOutcome_ = cpu();
                awakeAtOutcome_ = awake_;
            } else if (fields[0] == "time") {
                ending_.time = rest;
            } else if (fields[0] == "report") {
                ending_.report = rest;
            } else if (fields[0] == "crash" && rest.size() == 2) {
                ending_.crash = stackOverflowed(std::stoull(rest[1]));
                ending_.overflowed = true;
            } else if (fields[0] == "error" && !rest.empty()) {
                kill(child_, SIGKILL);
                waitChild(child_);
                if (announced_) {
                    fprintf(stderr, " failed\n");
                }
                toolFailure(rest[0]);
            }
        }
    }

    static std::string firstLine(int errorsFd) {
        std::string errors;
        char bytes[4096];
        ssize_t count = 0;
        while (errors.size() < 4096 && (count = read(errorsFd, bytes, sizeof bytes)) > 0) {
            errors.append(bytes, static_cast<size_t>(count));
        }
        return errors.substr(0, errors.find('\n'));
    }

    void classify(int status) {
        if (ending_.kind == Ending::OutOfTime) {
            ending_.outcome.clear();
        } else if (haveOutcome()) {
            // The first run's outcome stands; a repeat that did not end
            // well only loses the time.
            ending_.kind = Ending::Finished;
            bool clean = !killed_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!clean) {
                ending_.time.clear();
            }
        } else if (WIFSIGNALED(status)) {
            ending_.kind = Ending::Crashed;
            if (ending_.crash.empty()) {
                ending_.crash = signalName(WTERMSIG(status));
            }
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            ending_.kind = Ending::Stopped;
            ending_.exitStatus = WEXITSTATUS(status);
        } else {
            ending_.kind = Ending::NoOutcome;
        }
    }

    // The end of the line that announced the run.
    void announceEnd() const {
        if (!announced_) {
            return;
        }
        char done[48];
        snprintf(done, sizeof done, " done in %.1f s", ending_.seconds);
        std::string how = ending_.kind == Ending::Finished    ? done
                          : ending_.kind == Ending::OutOfTime ? " out of time"
                          : ending_.kind == Ending::Crashed   ? " crashed"
                          : ending_.kind == Ending::Stopped
                              ? " stopped with exit status " + std::to_string(ending_.exitStatus)
                              : " ended without an outcome";
        fprintf(stderr, "%s\n", how.c_str());
    }

    pid_t child_;
    int resultFd_;
    std::string name_;
    double limit_;
    Clock::time_point start_;
    Clock::time_point lastLook_;
    double awake_ = 0;  // the clock's seconds the watcher was awake for
    clockid_t clock_ = {};
    bool haveClock_ = false;
    bool announce_ = false;
    bool announced_ = false;
    Ending ending_;
    std::string buffer_;
    double cpuAtOutcome_ = 0;
    double awakeAtOutcome_ = 0;
    bool killed_ = false;
};

}  // namespace

double waitLimit(double limit) {
    return 10 * limit + 10;
}

Ending watchChild(pid_t child, int resultFd, int errorsFd, const std::string& name, double limit) {
    ChildWatch watch(child, resultFd, name, limit);
    watch.follow();
    return watch.finish(errorsFd);
}

}  // namespace compare

// Watching a method's child until it ends: its messages, its processor
// time against the limit, and how it ended.
//
// Method: the parent reads the child's processor-time clock, so the limit
// holds for the first run only and time the child spends stopped (Ctrl-Z)
// does not count; the timing repeats get a second more after the outcome.
// On a terminal, a run longer than a second is announced on standard
// error, with how it ended.

#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace compare {

// How a child ended, as the parent saw it.
struct Ending {
    enum Kind { Finished, OutOfTime, Crashed, Stopped, NoOutcome } kind = NoOutcome;
    std::vector<std::string> outcome;  // the outcome's fields
    std::vector<std::string> time;     // the time message's fields, when timed
    std::vector<std::string> report;   // a learner's program's report: what, then its facts
    std::string sanitizer;             // the sanitizers' report of a learner's sanitized build
    std::string crash;                 // what the row says of a crash
    bool overflowed = false;           // the crash was a stack overflow
    std::string stderrLine;            // the child's first line on standard error
    int exitStatus = 0;
    double seconds = 0;  // wall-clock seconds the child took
    // Out of time by the clock: the child waited (asleep or blocked) so
    // long while awake that it used far less than its processor time.
    double waited = 0;
};

// The seconds of the clock, not counting time spent stopped, that a child
// whose first run may use limit seconds of processor time may take before
// it is ended as waiting: ten times as long and ten seconds more, so that
// a busy child on a loaded machine meets its processor limit first.
double waitLimit(double limit);

// Watches the child (named name in announcements) until it ends: its
// messages on resultFd, its standard error on errorsFd; its first run may
// use limit seconds of processor time. An "error" message is the tool's
// failure.
Ending watchChild(pid_t child, int resultFd, int errorsFd, const std::string& name, double limit);

}  // namespace compare

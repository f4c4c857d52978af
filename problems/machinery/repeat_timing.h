// The time of one call of a method, from repeated calls after its first
// run: in a method's child process and in a learner's program
// (learner/driver.cpp), so that the course's rows and a learner's are timed
// alike.
//
// Method: the repeats are batches of calls that each take about a
// millisecond, up to 9 batches within a fifth of a second of processor
// time, and the time of one call is the median batch's per call, with the
// quartiles of the batches (the bounds of their middle half). A first run
// of a tenth of a second or more is timed by itself, with no spread.
//
// Cost: at most about a fifth of a second of repeats.

#pragma once

#include <string>
#include <vector>

namespace compare {

// The processor time of this process, in seconds.
double processorSeconds();

struct Repeats {
    double perCall = 0;   // seconds of one call
    long long calls = 1;  // the calls timed
    double low = 0;       // the first quartile of the batches' time per call
    double high = 0;      // the third
};

// Times call(context) after a first run that took first seconds.
Repeats timeRepeats(void (*call)(const void*), const void* context, double first);

// The fields of the "time" message: the time of one call, the calls timed,
// the quartiles.
std::vector<std::string> timeFields(const Repeats& repeats);

}  // namespace compare

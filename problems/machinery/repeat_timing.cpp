// The time of one call of a method (repeat_timing.h).

#include "machinery/repeat_timing.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace compare {

namespace {

// The calls of one batch: about a millisecond of them, at least one.
long long batchSize(double first) {
    long long batch = first > 0 ? static_cast<long long>(0.001 / first) + 1 : 1000;
    return batch > 1000000 ? 1000000 : batch;
}

}  // namespace

double processorSeconds() {
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Repeats timeRepeats(void (*call)(const void*), const void* context, double first) {
    Repeats repeats;
    if (first >= 0.1) {
        repeats.perCall = first;
        return repeats;
    }
    long long batch = batchSize(first);
    std::vector<double> perCall;
    double spent = 0;
    while (perCall.size() < 9 && (spent < 0.2 || perCall.empty())) {
        double start = processorSeconds();
        for (long long k = 0; k < batch; k++) {
            call(context);
        }
        double took = processorSeconds() - start;
        spent += took;
        perCall.push_back(took / static_cast<double>(batch));
    }
    std::sort(perCall.begin(), perCall.end());
    repeats.perCall = perCall[perCall.size() / 2];
    repeats.calls = batch * static_cast<long long>(perCall.size());
    return repeats;
}

}  // namespace compare

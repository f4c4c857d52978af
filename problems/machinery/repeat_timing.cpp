// The time of one call of a method (repeat_timing.h).

#include "machinery/repeat_timing.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace compare {

namespace {

// The calls of one batch: about a millisecond of them, at least one.
long long batchSize(double first) {
    // A first run of 0.0003 s gives 3 + 1 = 4 calls, a little over a millisecond. A first run too
    // short for the clock to see, 0 s, gives 1000 calls, and the cap of a million bounds the batch
    // when first is tiny.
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
    // calls stays at its default of 1, which timeOf in row.cpp takes as the sign that there is no
    // spread to show.
    if (first >= 0.1) {
        repeats.perCall = first;
        repeats.low = first;
        repeats.high = first;
        return repeats;
    }
    long long batch = batchSize(first);
    std::vector<double> perCall;
    double spent = 0;
    // The time spent is checked before a batch, not during it, so the last one may run past 0.2 s:
    // calls of 0.09 s make batches of one call, and the loop stops after three, at 0.27 s.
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
    const size_t n = perCall.size();
    // With nine sorted batches these are indexes 4, 2 and 6; with three, 1, 0 and 2.
    repeats.perCall = perCall[n / 2];
    repeats.low = perCall[n / 4];
    repeats.high = perCall[(3 * n) / 4 < n ? (3 * n) / 4 : n - 1];
    repeats.calls = batch * static_cast<long long>(n);
    return repeats;
}

std::vector<std::string> timeFields(const Repeats& repeats) {
    std::vector<std::string> fields;
    for (double seconds : {repeats.perCall, repeats.low, repeats.high}) {
        char text[64];
        snprintf(text, sizeof text, "%.9g", seconds);
        fields.push_back(text);
    }
    // The count goes in second place, giving time, calls, low, high; timeOf in row.cpp reads the
    // fields by these positions.
    fields.insert(fields.begin() + 1, std::to_string(repeats.calls));
    return fields;
}

}  // namespace compare

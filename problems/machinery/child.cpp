// The life of a method's child process (child.h).

#include "machinery/child.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "call_count.h"
#include "machinery/child_setup.h"
#include "machinery/messages.h"

namespace compare {

namespace {

double processorSeconds() {
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void sendOutcome(int resultFd, const Outcome& outcome, double seconds) {
    char text[32];
    snprintf(text, sizeof text, "%.9g", seconds);
    // The deepest recursion is counted in the counting build only; the
    // other builds never watch a function, and send 0.
    sendMessage(resultFd, "outcome",
                {outcome.answer, outcome.verdict, outcome.agrees ? "1" : "0", outcome.work, text,
                 std::to_string(testsupport::watchedDeepest())});
}

// The calls of one batch: about a millisecond of them, at least one.
long long batchSize(double first) {
    long long batch = first > 0 ? static_cast<long long>(0.001 / first) + 1 : 1000;
    return batch > 1000000 ? 1000000 : batch;
}

void sendTime(int resultFd, const Method& method, double first) {
    char text[64];
    if (first >= 0.1) {
        snprintf(text, sizeof text, "%.9g", first);
        sendMessage(resultFd, "time", {text, "1", text, text});
        return;
    }
    fflush(stdout);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) {
        _exit(120);
    }
    long long batch = batchSize(first);
    std::vector<double> perCall;
    double spent = 0;
    while (perCall.size() < 9 && (spent < 0.2 || perCall.empty())) {
        double start = processorSeconds();
        for (long long k = 0; k < batch; k++) {
            method.run();
        }
        double took = processorSeconds() - start;
        spent += took;
        perCall.push_back(took / static_cast<double>(batch));
    }
    std::sort(perCall.begin(), perCall.end());
    // The median batch, and the quartiles that bound the middle half.
    const size_t n = perCall.size();
    char low[32];
    char high[32];
    snprintf(text, sizeof text, "%.9g", perCall[n / 2]);
    snprintf(low, sizeof low, "%.9g", perCall[n / 4]);
    snprintf(high, sizeof high, "%.9g", perCall[(3 * n) / 4 < n ? (3 * n) / 4 : n - 1]);
    sendMessage(resultFd, "time",
                {text, std::to_string(batch * static_cast<long long>(n)), low, high});
}

}  // namespace

void runChild(const Method& method, int resultFd, bool timed) {
    double start = processorSeconds();
    Outcome outcome = method.run();
    double first = processorSeconds() - start;
    checkScratch(resultFd);
    sendOutcome(resultFd, outcome, first);
    if (timed) {
        sendTime(resultFd, method, first);
    }
    _exit(0);
}

void workOfChild(const Method& method) {
    prepareChild(3);
    runChild(method, 3, false);
}

}  // namespace compare

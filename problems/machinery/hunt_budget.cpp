// The processor time a hunt may spend (hunt_budget.h).

#include "machinery/hunt_budget.h"

#include <ctime>

#include <sys/resource.h>

namespace compare {

namespace {

double secondsOf(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double secondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

HuntBudget::HuntBudget(double seconds) : seconds_(seconds) {
    // One reading serves both marks, so spent() and total() agree until renew() moves renewed_
    // alone.
    start_ = now();
    renewed_ = start_;
}

void HuntBudget::renew() {
    renewed_ = now();
}

double HuntBudget::spent() const {
    return now() - renewed_;
}

double HuntBudget::total() const {
    return now() - start_;
}

void HuntBudget::watch(pid_t child) {
    // When the system gives no clock for the child, it stays unwatched and its time enters now()
    // only once it is waited for.
    watching_ = clock_getcpuclockid(child, &child_) == 0;
}

void HuntBudget::forget() {
    watching_ = false;
}

double HuntBudget::now() const {
    timespec own = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    rusage children = {};
    getrusage(RUSAGE_CHILDREN, &children);
    // RUSAGE_CHILDREN holds only children already waited for, so the running one is added below
    // from its own clock, without counting it twice: 2 s own, 3 s of ended children and 0.5 s
    // running give 5.5.
    double seconds = secondsOf(own) + secondsOf(children.ru_utime) + secondsOf(children.ru_stime);
    timespec running = {};
    if (watching_ && clock_gettime(child_, &running) == 0) {
        seconds += secondsOf(running);
    }
    return seconds;
}

}  // namespace compare

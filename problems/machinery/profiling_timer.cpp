// The profiling timer of one run's processor time (profiling_timer.h).

#include "machinery/profiling_timer.h"

#include <csignal>
#include <ctime>

#include <sys/time.h>

namespace compare {

void startProfilingTimer(double limit, void (*onTick)(int)) {
    struct sigaction tick = {};
    tick.sa_handler = onTick;
    tick.sa_flags = SA_RESTART;
    sigemptyset(&tick.sa_mask);
    // The handler is in place before the timer starts, since an unhandled SIGPROF ends the
    // process.
    sigaction(SIGPROF, &tick, nullptr);
    double each = limit / LIMIT_TICKS;
    itimerval timer = {};
    timer.it_interval.tv_sec = static_cast<time_t>(each);
    // A limit of 10 makes ticks of 1.25 seconds: 1 second and 250000 microseconds.
    timer.it_interval.tv_usec =
        static_cast<suseconds_t>((each - static_cast<double>(timer.it_interval.tv_sec)) * 1e6);
    // A zero interval would disarm the timer, so a tiny limit still ticks.
    if (timer.it_interval.tv_sec == 0 && timer.it_interval.tv_usec == 0) {
        timer.it_interval.tv_usec = 1;
    }
    timer.it_value = timer.it_interval;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

}  // namespace compare

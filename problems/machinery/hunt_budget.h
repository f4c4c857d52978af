// The processor time a hunt may spend (--budget S): its own and that of
// its child processes, a child that still runs included.
//
// Method: the tool's own processor-time clock, the children's times the
// system adds up as each is waited for, and the clock of the child that
// runs now. Time spent stopped (Ctrl-Z) is no processor time, so a
// stopped hunt keeps its budget; a loaded machine slows a hunt without
// taking its budget.
//
// Cost: a few system calls a reading.

#pragma once

#include <sys/types.h>

namespace compare {

class HuntBudget {
   public:
    explicit HuntBudget(double seconds);

    // The whole budget again, from now (shrinking a find gets it once more).
    void renew();
    bool over() const {
        return spent() >= seconds_;
    }
    double left() const {
        return seconds_ - spent();
    }
    // Processor seconds since the last renewal, and since the start.
    double spent() const;
    double total() const;

    // The child that runs now counts from its start until it is waited for
    // (then its time is among the children's).
    void watch(pid_t child);
    void forget();

   private:
    double now() const;  // the hunt's processor seconds so far

    double seconds_;
    double start_ = 0;
    double renewed_ = 0;
    bool watching_ = false;
    clockid_t child_ = 0;
};

}  // namespace compare

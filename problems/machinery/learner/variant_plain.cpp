// The plain build of a learner's program (variant.h): it counts nothing.

#include "learner/variant.h"

namespace compare_driver {

void countFunctionsOf(const char*) {}

void startCounting(int) {}

Counts stopCounting() {
    return Counts();
}

void watchMemory(const Call&, long long) {}

}  // namespace compare_driver

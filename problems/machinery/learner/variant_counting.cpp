// The counting build of a learner's program (variant.h): the entry and
// exit hooks of the compiler's function instrumentation, which the
// learner's file is compiled with, count the calls of the functions defined
// in it; the comparison tracing's hooks (compared_values.h) count the
// comparisons of lifted values. This file is compiled without either.
//
// Method: the learner's file is compiled with every function instrumented
// (with clang++ the standard library's templates too), so the hooks count
// only the addresses the tool listed: the functions whose code the
// counting build's debugging information places in the learner's file.
// Those addresses are the linker's; the program may be loaded elsewhere,
// by as much as its anchor function moved.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "compared_values.h"
#include "learner/variant.h"

extern "C" __attribute__((noinline, no_instrument_function)) void compare_driver_anchor() {
    __asm__ volatile("");
}

namespace {

std::vector<std::uintptr_t> functions;  // sorted
bool listed = false;
bool counting = false;
long long entries = 0;
long long open = 0;
long long deepest = 0;
int comparedFloor = 0;

__attribute__((no_instrument_function)) bool isLearners(void* function) {
    std::uintptr_t address = reinterpret_cast<std::uintptr_t>(function);
    return std::binary_search(functions.begin(), functions.end(), address);
}

}  // namespace

extern "C" {
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
    if (counting && isLearners(function)) {
        entries++;
        open++;
        deepest = open > deepest ? open : deepest;
    }
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* function, void*) {
    if (counting && isLearners(function)) {
        open--;
    }
}
}

namespace compare_driver {

void countFunctionsOf(const char* list) {
    FILE* file = fopen(list, "r");
    if (file == nullptr) {
        return;
    }
    unsigned long long anchor = 0;
    unsigned long long address = 0;
    if (fscanf(file, "%llx", &anchor) == 1) {
        std::uintptr_t moved = reinterpret_cast<std::uintptr_t>(&compare_driver_anchor) -
                               static_cast<std::uintptr_t>(anchor);
        while (fscanf(file, "%llx", &address) == 1) {
            functions.push_back(static_cast<std::uintptr_t>(address) + moved);
        }
        std::sort(functions.begin(), functions.end());
        listed = true;
    }
    fclose(file);
}

void startCounting(int floor) {
    entries = 0;
    open = 0;
    deepest = 0;
    comparedFloor = floor;
    if (floor > 0) {
        testsupport::countComparisonsFrom(floor);
    }
    counting = listed;
}

Counts stopCounting() {
    counting = false;
    Counts counts;
    if (listed) {
        counts.calls = entries;
        counts.deepest = deepest;
    }
    if (comparedFloor > 0) {
        counts.comparisons = testsupport::countedComparisons();
    }
    return counts;
}

void watchMemory(const Call&, long long) {}

}  // namespace compare_driver

// The entry hooks of -finstrument-functions behind call_count.h. This file
// itself is built without the instrumentation.

#include "call_count.h"

namespace {
const void* watched = nullptr;
long entries = 0;
long open = 0;     // calls of the watched function not yet returned
long deepest = 0;  // the most of them open at once
}  // namespace

extern "C" {
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
    if (function == watched) {
        entries++;
        open++;
        deepest = open > deepest ? open : deepest;
    }
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* function, void*) {
    if (function == watched) {
        open--;
    }
}
}

namespace testsupport {

void watchCalls(const void* function) {
    watched = function;
    entries = 0;
    open = 0;
    deepest = 0;
}

long watchedCalls() {
    watched = nullptr;
    return entries;
}

long watchedDeepest() {
    return deepest;
}

}  // namespace testsupport

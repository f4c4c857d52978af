// The entry hooks of -finstrument-functions behind call_count.h. This file
// itself is built without the instrumentation.

#include "call_count.h"

namespace {
const void* watched = nullptr;
long entries = 0;
}  // namespace

extern "C" {
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
    if (function == watched) {
        entries++;
    }
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}
}

namespace testsupport {

void watchCalls(const void* function) {
    watched = function;
    entries = 0;
}

long watchedCalls() {
    watched = nullptr;
    return entries;
}

}  // namespace testsupport

// Counts the calls each container-loading search makes. This file is built
// with -finstrument-functions, so every function entered here reports to
// __cyg_profile_func_enter, which counts the entries of the one function
// being watched. The timed copies of the programs are built without it.

#include <cstdio>
#include <vector>

#include "cargo_loading.h"

namespace counted_global {
#define main cargo_fill_global_main
#include "ch5/cargo_fill_global.cpp"
#undef main
}  // namespace counted_global

namespace counted_param {
#define main cargo_fill_param_main
#include "ch5/cargo_fill_param.cpp"
#undef main
}  // namespace counted_param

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

long cargoFillGlobalCalls(const std::vector<int>& boxes, int capacity) {
    using namespace counted_global;
    leftWeight = loadCargo({n, boxArr, C1, currWeight, bestWeight, x, bestx}, boxes, capacity);
    watched = reinterpret_cast<const void*>(&backtrace);
    entries = 0;
    backtrace(0);
    watched = nullptr;
    return entries;
}

long cargoFillParamCalls(const std::vector<int>& boxes, int capacity) {
    using namespace counted_param;
    int total = loadCargo({n, boxArr, C1, currWeight, bestWeight, x, bestx}, boxes, capacity);
    watched = reinterpret_cast<const void*>(&backtrace);
    entries = 0;
    backtrace(0, total);
    watched = nullptr;
    return entries;
}

// Counts the calls each container-loading search makes. This file is built
// with the compiler's function instrumentation (course_count_calls), so
// every function entered here reports its entry, and call_count.h counts
// those of the one function being watched. The timed copies of the
// programs are built without it.

#include <cstdio>
#include <vector>

#include "call_count.h"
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

long cargoFillGlobalCalls(const std::vector<int>& boxes, int capacity) {
    using namespace counted_global;
    leftWeight = loadCargo({n, boxArr, C1, currWeight, bestWeight, x, bestx}, boxes, capacity);
    testsupport::watchCalls(backtrace);
    backtrace(0);
    return testsupport::watchedCalls();
}

long cargoFillParamCalls(const std::vector<int>& boxes, int capacity) {
    using namespace counted_param;
    int total = loadCargo({n, boxArr, C1, currWeight, bestWeight, x, bestx}, boxes, capacity);
    testsupport::watchCalls(backtrace);
    backtrace(0, total);
    return testsupport::watchedCalls();
}

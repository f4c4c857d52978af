// The hooks of the compilers' comparison tracing behind compared_values.h.
// Both g++ and clang++ call __sanitizer_cov_trace_cmp4 (and its const_
// variant, when one operand is a constant) before each comparison of 32-bit
// integers in an instrumented source, and the other hooks for other widths
// (g++ for floating-point comparisons too).
// clang++ traces comparisons only together with another kind of coverage,
// the guards, whose hooks do nothing here. This file itself is built without
// the tracing.

#include <cstdint>
#include <vector>

#include "compared_values.h"

namespace {
bool watching = false;
std::uint32_t watchedKey = 0;
std::vector<int> values;

bool counting = false;
int countedFloor = 0;
long long counted = 0;

bool placing = false;  // counting the comparisons with placedKey at one place
std::uint32_t placedKey = 0;
const void* place = nullptr;  // where the first of them was made
long long atPlace = 0;

// Kept out of the hooks, which stay small: a sanitizer's frame around the
// vector's growth would otherwise be set up at every comparison.
__attribute__((noinline)) void record(std::uint32_t a, std::uint32_t b) {
    if (a != watchedKey && b != watchedKey) {
        return;
    }
    const int other = static_cast<int>(a == watchedKey ? b : a);
    if (values.empty() || values.back() != other) {
        values.push_back(other);
    }
}
__attribute__((noinline)) void placed(std::uint32_t a, std::uint32_t b, const void* where) {
    if (a != placedKey && b != placedKey) {
        return;
    }
    if (place == nullptr) {
        place = where;
    }
    atPlace += where == place ? 1 : 0;
}
void observe(std::uint32_t a, std::uint32_t b, const void* where) {
    if (placing) {
        placed(a, b, where);
    }
    if (counting && (static_cast<int>(a) >= countedFloor || static_cast<int>(b) >= countedFloor)) {
        counted++;
    }
    if (watching) {
        record(a, b);
    }
}
}  // namespace

extern "C" {
// The return address tells the place in the code of each comparison.
void __sanitizer_cov_trace_cmp4(std::uint32_t a, std::uint32_t b) {
    observe(a, b, __builtin_return_address(0));
}
void __sanitizer_cov_trace_const_cmp4(std::uint32_t a, std::uint32_t b) {
    observe(a, b, __builtin_return_address(0));
}
void __sanitizer_cov_trace_cmp1(std::uint8_t, std::uint8_t) {}
void __sanitizer_cov_trace_cmp2(std::uint16_t, std::uint16_t) {}
void __sanitizer_cov_trace_cmp8(std::uint64_t, std::uint64_t) {}
void __sanitizer_cov_trace_const_cmp1(std::uint8_t, std::uint8_t) {}
void __sanitizer_cov_trace_const_cmp2(std::uint16_t, std::uint16_t) {}
void __sanitizer_cov_trace_const_cmp8(std::uint64_t, std::uint64_t) {}
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
void __sanitizer_cov_trace_switch(std::uint64_t, std::uint64_t*) {}
void __sanitizer_cov_trace_pc_guard(std::uint32_t*) {}
void __sanitizer_cov_trace_pc_guard_init(std::uint32_t*, std::uint32_t*) {}
}

namespace testsupport {

void watchComparisons(int key) {
    watchedKey = static_cast<std::uint32_t>(key);
    values.clear();
    watching = true;
}

std::vector<int> watchedComparisons() {
    watching = false;
    return values;
}

void countComparisonsFrom(int floor) {
    countedFloor = floor;
    counted = 0;
    counting = true;
}

long long countedComparisons() {
    counting = false;
    return counted;
}

void countComparisonsAtFirstPlace(int key) {
    placedKey = static_cast<std::uint32_t>(key);
    place = nullptr;
    atPlace = 0;
    placing = true;
}

long long countedAtFirstPlace() {
    placing = false;
    return atPlace;
}

}  // namespace testsupport

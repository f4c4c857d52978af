// Tests of op_timing's averages, with a clock() of the test's own: each
// printed average must be the total of its ten timed runs divided by ten,
// each run timed from its own two readings. The loops still run their 10^9
// steps each (about as long as the program itself), hence a slow test.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"

namespace faked {

// The readings the program gets, one a call; the test sets them.
std::vector<clock_t> readings;
size_t nextReading = 0;

// Found before the library's clock() by the program's unqualified calls.
clock_t clock() {
    return nextReading < readings.size() ? readings[nextReading++] : -1;
}

#define main op_timing_main
#include "op_timing.cpp"
#undef main

}  // namespace faked

TEST(OpTiming, EachAverageIsTheTotalOfItsTenRunsDividedByTen) {
    static_assert(CLOCKS_PER_SEC == 1000000, "the durations below are in microseconds");
    // Addition run r takes (r + 1) x 10 ms: 550 ms in all. Multiplication
    // run r takes 100 ms + r ms: 1045 ms in all. Between the runs the clock
    // moves on too, by 333 us, and it starts far from 0.
    clock_t now = 7000000;
    faked::readings.clear();
    for (int kind = 0; kind < 2; kind++) {
        for (int r = 0; r < 10; r++) {
            faked::readings.push_back(now);
            now += kind == 0 ? 10000 * (r + 1) : 100000 + 1000 * r;
            faked::readings.push_back(now);
            now += 333;
        }
    }
    faked::nextReading = 0;
    int status = -1;
    const std::string out = testsupport::captureStdout([&] { status = faked::op_timing_main(); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faked::nextReading, 40U);
    EXPECT_EQ(out, "加法操作平均耗时: 0.05500 s\n乘法操作平均耗时: 0.10450 s\n");
}

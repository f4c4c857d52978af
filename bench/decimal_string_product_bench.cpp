// The schoolbook long multiplication of decimal_string_product on two
// generated operands of 1 to 1000 digits each: d^2 digit products and one
// carry pass. Below a few dozen digits the fixed cost of clearing its
// 2000-slot column array dominates.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "reference_slopes.h"

#define main decimal_string_product_main
#include "ch2/decimal_string_product.cpp"
#undef main

namespace {

// A number of the given count of digits, without a leading zero.
std::string digitsOf(unsigned seed, int count) {
    std::string number;
    for (int digit : benchsupport::randomInts(seed, count, 0, 9)) {
        number += static_cast<char>('0' + digit);
    }
    if (number[0] == '0') {
        number[0] = '1';
    }
    return number;
}

void longMultiplication(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string a = digitsOf(1, count);
    const std::string b = digitsOf(2, count);
    char result[2 * MAX_DIGITS + 1];
    for (auto _ : state) {
        multiply(a.c_str(), b.c_str(), result);
        benchmark::DoNotOptimize(result);
    }
}

const bool slopes = benchsupport::referenceSlopes("n^2");

}  // namespace

BENCHMARK(longMultiplication)
    ->Name("Long multiplication (digits per operand)/decimal_string_product")
    ->RangeMultiplier(2)
    ->Range(1, 1000)
    ->Unit(benchmark::kMicrosecond);

// The block matrix product of strassen_blocks against a plain triple loop,
// on the same generated matrices of order 2 to 256. Both do n^3 scalar
// multiplications (the seven-product base case saves one in eight); the
// block product also allocates and fills 13 quadrant buffers at every level
// of its recursion and makes two copying passes over each matrix.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "reference_slopes.h"

#define main strassen_blocks_main
#include "ch2/strassen_blocks.cpp"
#undef main

namespace {

// The ordinary product, row by row; the reference for how fast n^3 scalar
// multiplications run without any block structure.
void tripleLoop(const int* a, const int* b, int* result, int n) {
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            int sum = 0;
            for (int k = 0; k < n; k++) {
                sum += a[i * n + k] * b[k * n + j];
            }
            result[i * n + j] = sum;
        }
    }
}

using Product = void (*)(const int*, const int*, int*, int);

void multiply(benchmark::State& state, Product product) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> a = benchsupport::randomInts(1, n * n, -100, 100);
    const std::vector<int> b = benchsupport::randomInts(2, n * n, -100, 100);
    std::vector<int> result(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (auto _ : state) {
        product(a.data(), b.data(), result.data(), n);
        benchmark::DoNotOptimize(result.data());
    }
}

void blockProduct(benchmark::State& state) {
    multiply(state, sMM);
}

void plainProduct(benchmark::State& state) {
    multiply(state, tripleLoop);
}

const bool slopes = benchsupport::referenceSlopes("n^3");

}  // namespace

BENCHMARK(blockProduct)
    ->Name("Matrix product (order)/strassen_blocks")
    ->RangeMultiplier(2)
    ->Range(2, 256)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(plainProduct)
    ->Name("Matrix product (order)/triple loop")
    ->RangeMultiplier(2)
    ->Range(2, 256)
    ->Unit(benchmark::kMicrosecond);

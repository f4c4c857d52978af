// The three quicksort partition schemes on the same inputs of 64 to 32768
// values: random, already sorted, and all equal, with std::sort beside them
// as what a library sort costs on the same machine. Each call copies the
// input and sorts the copy (the copy is linear, the sort at least n log n).
// Every scheme takes the first value as its pivot, so a sorted input leaves
// one side of each partition empty, and every scheme sends all values equal
// to the pivot to one side, so equal values do the same: both cost n^2 / 2
// comparisons and recursion as deep as the array is long. std::sort stays
// n log n on all three.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "reference_slopes.h"

namespace two_pointer {
#define main quicksort_two_pointer_main
#include "ch2/quicksort_two_pointer.cpp"
#undef main
}  // namespace two_pointer

namespace mark_scan {
#define main quicksort_mark_scan_main
#include "ch2/quicksort_mark_scan.cpp"
#undef main
}  // namespace mark_scan

namespace hole_fill {
#define main quicksort_hole_fill_main
#include "ch2/quicksort_hole_fill.cpp"
#undef main
}  // namespace hole_fill

namespace {

using Sort = void (*)(int[], int, int);

struct Method {
    const char* name;
    Sort sort;
};

struct Input {
    const char* panel;
    std::vector<int> (*make)(int n);
};

// The library sort, with the quicksorts' signature: sorts a[low..high].
void librarySort(int a[], int low, int high) {
    std::sort(a + low, a + high + 1);
}

std::vector<int> randomValues(int n) {
    return benchsupport::randomInts(static_cast<unsigned>(n), n, -1000000, 1000000);
}

std::vector<int> sortedValues(int n) {
    std::vector<int> values(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        values[static_cast<size_t>(i)] = i;
    }
    return values;
}

std::vector<int> equalValues(int n) {
    return std::vector<int>(static_cast<size_t>(n), 7);
}

void sortCopies(benchmark::State& state, Sort sort, const Input& input) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> values = input.make(n);
    std::vector<int> work(values.size());
    for (auto _ : state) {
        work = values;
        sort(work.data(), 0, n - 1);
        benchmark::DoNotOptimize(work.data());
    }
}

const int registered = [] {
    const Method methods[] = {{"quicksort_two_pointer", two_pointer::quicksort},
                              {"quicksort_mark_scan", mark_scan::quickSort},
                              {"quicksort_hole_fill", hole_fill::quickSort},
                              {"std::sort", librarySort}};
    const Input inputs[] = {{"Quicksort, random input (values)", randomValues},
                            {"Quicksort, sorted input (values)", sortedValues},
                            {"Quicksort, all values equal (values)", equalValues}};
    for (const Input& input : inputs) {
        for (const Method& method : methods) {
            std::string name = std::string(input.panel) + "/" + method.name;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [sort = method.sort, input](benchmark::State& state) {
                                             sortCopies(state, sort, input);
                                         })
                ->RangeMultiplier(2)
                ->Range(64, 32768)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return 0;
}();

const bool slopes = benchsupport::referenceSlopes("n log n, n^2");

}  // namespace

// The two container-loading programs keep their search in file-scope
// variables of the same names; the benchmarks include each program in a
// namespace of its own and load an instance into it through CargoState.
#pragma once

#include <vector>

#include "bench_support.h"

struct CargoState {
    int& n;
    int* boxArr;
    int& C1;
    int& currWeight;
    int& bestWeight;
    int* x;
    int* bestx;
};

// Puts the boxes and the capacity into a program's state, as its main does,
// with a fresh best; returns the total weight of the boxes.
inline int loadCargo(CargoState state, const std::vector<int>& boxes, int capacity) {
    state.n = static_cast<int>(boxes.size());
    state.C1 = capacity;
    state.currWeight = 0;
    state.bestWeight = 0;
    int total = 0;
    for (int i = 0; i < state.n; i++) {
        state.boxArr[i] = boxes[static_cast<size_t>(i)];
        state.x[i] = 0;
        state.bestx[i] = 0;
        total += boxes[static_cast<size_t>(i)];
    }
    return total;
}

// n boxes of 1 to 1000, the same for the same n.
inline std::vector<int> cargoBoxes(int n) {
    return benchsupport::randomInts(static_cast<unsigned>(n), n, 1, 1000);
}

// A container that takes about half of the boxes' weight: many subsets
// come close, so the prunings have work to do.
inline int cargoCapacity(const std::vector<int>& boxes) {
    int total = 0;
    for (int weight : boxes) {
        total += weight;
    }
    return total / 2;
}

// How many times each program's search enters backtrace on an instance
// (counted in an instrumented copy of the programs).
long cargoFillGlobalCalls(const std::vector<int>& boxes, int capacity);
long cargoFillParamCalls(const std::vector<int>& boxes, int capacity);

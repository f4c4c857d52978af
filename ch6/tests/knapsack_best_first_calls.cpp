// A copy of the best-first knapsack compiled with -finstrument-functions, so
// that its test can count how many nodes the search offers to the heap.

#include <cstdio>
#include <cstdlib>

#include "call_count.h"

namespace counted {
#define main knapsack_best_first_main
#include "knapsack_best_first.cpp"
#undef main
}  // namespace counted

// Runs the search on n items, given by weights and values, with capacity W;
// leaves its result in best and returns how many times it called insert.
long bestFirstInserts(const int weights[], const int values[], int n, int W, int* best) {
    counted::Item* items = new counted::Item[n > 0 ? n : 1];
    for (int i = 0; i < n; i++) {
        items[i] = {weights[i], values[i]};
    }
    testsupport::watchCalls(&counted::insert);
    *best = counted::knapsackBranchAndBound(items, n, W);
    const long inserts = testsupport::watchedCalls();
    delete[] items;
    return inserts;
}

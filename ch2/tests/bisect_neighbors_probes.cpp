// A copy of the binary search with neighbours compiled with comparison
// tracing, so that its test can list the elements a search probes.

#include <cstdio>

#include "compared_values.h"

namespace traced {
#define main bisect_neighbors_main
#include "bisect_neighbors.cpp"
#undef main
}  // namespace traced

// Searches the n ascending elements of a for x and returns the elements the
// search compared with x, in order: its probes.
std::vector<int> bisectProbes(const int a[], int n, int x) {
    int i = -1;
    int j = -1;
    testsupport::watchComparisons(x);
    traced::Search(a, n, x, &i, &j);
    return testsupport::watchedComparisons();
}

// A copy of the spaced-queens scan compiled with -finstrument-functions, so
// that its test can count how many times the search calls place. The
// program's own headers come first, outside the namespace that holds it.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "call_count.h"

namespace counted {
#define main queens_spacing_scan_main
#include "queens_spacing_scan.cpp"
#undef main
}  // namespace counted

// Runs the iterative search on a fresh board of size n, as each pass of main
// does; leaves its flag in found and returns how many times it called place.
long spacedQueensPlaceCalls(int n, int* found) {
    std::vector<int> x(static_cast<size_t>(n) + 1);
    *found = 0;
    testsupport::watchCalls(&counted::place);
    counted::nQNoRec(x.data(), n, found);
    return testsupport::watchedCalls();
}

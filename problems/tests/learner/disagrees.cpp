// Right, but unlike the builds that make its row, its trace build
// (COMPARE_TRACE_BUILD) calls one() once more (with CALLS defined), calls it
// from nested() instead, one level deeper (DEEPER), or returns one more
// (ANSWER): its trace must not match the run.
#include <vector>

namespace {

int one() {
    return 1;
}

int nested() {
#if defined(COMPARE_TRACE_BUILD) && defined(DEEPER)
    return one();
#else
    return 1;
#endif
}

}  // namespace

int knapsack(const std::vector<int>&, const std::vector<int>&, int, std::vector<int>&) {
#if defined(COMPARE_TRACE_BUILD) && defined(DEEPER)
    int value = nested();
#else
    int value = nested() + one() - 1;
#endif
#if defined(COMPARE_TRACE_BUILD) && defined(CALLS)
    value += one() - 1;
#endif
#if defined(COMPARE_TRACE_BUILD) && defined(ANSWER)
    value += 1;
#endif
    return value + 4;
}

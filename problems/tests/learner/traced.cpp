// A small recursive knapsack whose trace is worked out by hand
// (learner_trace_test.py): best(k, room) is the best value of the first k
// items within room, each item left out first, then taken if it fits.
#include <vector>

namespace {

std::vector<int> weightOf;
std::vector<int> valueOf;

int best(int k, int room) {
    if (k == 0) {
        return 0;
    }
    int leave = best(k - 1, room);
    if (weightOf[k - 1] > room) {
        return leave;
    }
    int take = valueOf[k - 1] + best(k - 1, room - weightOf[k - 1]);
    return take > leave ? take : leave;
}

}  // namespace

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>&) {
    weightOf = weights;
    valueOf = values;
    return best(static_cast<int>(weights.size()), capacity);
}

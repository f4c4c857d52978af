// A learner's activity selection that is wrong: an activity that starts
// just as the last one finishes is refused. The activities are put in
// order of their finish (ties by start); the first is taken, and after it
// each one that starts after the last one taken finishes.
//
// What is wrong: "after" should be "no earlier than". Two activities fit
// together when one finishes no later than the other starts, so the test
// must be start >= finish, not start > finish. With the activities 0 to 1
// and 0 to 0 (one of no length, at the start of the other) it takes only
// one of the two.
//
// Cost: O(n log n) for the sort of n activities and O(n) for the pass.

#include <algorithm>
#include <cstddef>
#include <vector>

std::vector<int> selectActivities(const std::vector<int>& s, const std::vector<int>& f) {
    std::vector<int> order;
    for (std::size_t k = 0; k < s.size(); k++) {
        order.push_back(static_cast<int>(k));
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const std::size_t x = static_cast<std::size_t>(a);
        const std::size_t y = static_cast<std::size_t>(b);
        return f[x] != f[y] ? f[x] < f[y] : s[x] < s[y];
    });
    std::vector<int> chosen;
    for (int k : order) {
        if (chosen.empty() ||
            s[static_cast<std::size_t>(k)] > f[static_cast<std::size_t>(chosen.back())]) {
            chosen.push_back(k);
        }
    }
    return chosen;
}

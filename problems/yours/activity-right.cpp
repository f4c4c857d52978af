// A learner's activity selection that is right, by dynamic programming.
// The activities are put in order of their start (of two that start
// together, the one that finishes first comes first). most(i) is the most
// activities that fit together among the i-th and those after it: either
// the i-th is left out, or it is taken and the search jumps to the first
// later one that starts no earlier than it finishes, since none in between
// fits with it. A recursive helper works most(i) out, remembering every
// answer; the choice is then read off from the front.
//
// Cost: O(n log n) for the sort of n activities and O(n^2) for the jumps;
// O(n) memory, and the recursion goes up to n + 1 calls deep.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

struct Plan {
    std::vector<int> order;  // the activities by start, then finish
    std::vector<int> next;   // next[i]: the first position after i that fits after it
    std::vector<int> memo;   // most(i), or -1 while unknown
};

int most(Plan& plan, int i) {
    const int n = static_cast<int>(plan.order.size());
    if (i >= n) {
        return 0;
    }
    int& known = plan.memo[static_cast<std::size_t>(i)];
    if (known < 0) {
        const int without = most(plan, i + 1);
        const int with = 1 + most(plan, plan.next[static_cast<std::size_t>(i)]);
        known = with > without ? with : without;
    }
    return known;
}

}  // namespace

std::vector<int> selectActivities(const std::vector<int>& s, const std::vector<int>& f) {
    const int n = static_cast<int>(s.size());
    Plan plan;
    for (int k = 0; k < n; k++) {
        plan.order.push_back(k);
    }
    std::sort(plan.order.begin(), plan.order.end(), [&](int a, int b) {
        const std::size_t x = static_cast<std::size_t>(a);
        const std::size_t y = static_cast<std::size_t>(b);
        return s[x] != s[y] ? s[x] < s[y] : f[x] < f[y];
    });
    for (int i = 0; i < n; i++) {
        const int finish = f[static_cast<std::size_t>(plan.order[static_cast<std::size_t>(i)])];
        int j = i + 1;
        while (j < n &&
               s[static_cast<std::size_t>(plan.order[static_cast<std::size_t>(j)])] < finish) {
            j++;
        }
        plan.next.push_back(j);
    }
    plan.memo.assign(static_cast<std::size_t>(n), -1);

    std::vector<int> chosen;
    for (int i = 0; i < n;) {
        if (most(plan, i) == most(plan, i + 1)) {
            i++;
        } else {
            chosen.push_back(plan.order[static_cast<std::size_t>(i)]);
            i = plan.next[static_cast<std::size_t>(i)];
        }
    }
    return chosen;
}

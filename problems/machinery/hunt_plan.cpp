// The pieces of a problem's hunt plan (hunt_plan.h).

#include "machinery/hunt_plan.h"

#include <string>

namespace compare {

Level levelAt(int level) {
    Level at;
    for (int k = 0; k < level; k++) {
        at.n++;
        at.m--;
        if (at.m == 0) {
            at.m = at.n;
            at.n = 1;
        }
    }
    return at;
}

std::string coveredUpToSum(int levels, const std::string& parts) {
    // The sum n + m = s has s - 1 levels, so the sums up to s take
    // (s - 1) s / 2 of them.
    int sum = 1;
    while (sum * (sum + 1) / 2 <= levels) {
        sum++;
    }
    if (sum < 2) {
        return "";
    }
    return "every instance of n + m up to " + std::to_string(sum) + " (n " + parts +
           ", the largest number m)";
}

void everyList(int n, int low, int high,
               const std::function<void(const std::vector<int>&)>& visit) {
    std::vector<int> list(static_cast<size_t>(n), low);
    for (;;) {
        visit(list);
        size_t k = list.size();
        while (k > 0 && list[k - 1] == high) {
            list[--k] = low;
        }
        if (k == 0) {
            return;
        }
        list[k - 1]++;
    }
}

bool held(const std::vector<std::string>& keep, const std::string& part) {
    for (const std::string& name : keep) {
        if (name == part) {
            return true;
        }
    }
    return false;
}

}  // namespace compare

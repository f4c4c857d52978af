// A learner's travelling salesman that is wrong: it forgets the road back.
// A recursive search tries every order of the cities after city 0 and keeps
// the order whose roads, from one city to the next, add up to the least.
//
// What is wrong: a tour ends where it started, so its length includes the
// road from the last city back to city 0; this search measures the open
// path only. It returns a length too short, and it may pick the wrong order
// too. With two cities, 0 to 1 costing 0 and 1 to 0 costing 1, it returns
// 0, where the tour 0 1 0 has length 1.
//
// Cost: O(n!) paths for n cities; the recursion goes n calls deep.

#include <cstddef>
#include <vector>

namespace {

void visitRest(const std::vector<std::vector<int>>& dist, std::vector<int>& path,
               std::vector<bool>& used, int length, int& best, std::vector<int>& bestPath) {
    const std::size_t n = dist.size();
    if (path.size() == n) {
        if (best < 0 || length < best) {
            best = length;
            bestPath = path;
        }
        return;
    }
    const std::size_t last = static_cast<std::size_t>(path.back());
    for (std::size_t next = 1; next < n; next++) {
        if (!used[next]) {
            used[next] = true;
            path.push_back(static_cast<int>(next));
            visitRest(dist, path, used, length + dist[last][next], best, bestPath);
            path.pop_back();
            used[next] = false;
        }
    }
}

}  // namespace

int bestTour(const std::vector<std::vector<int>>& dist, std::vector<int>& tour) {
    std::vector<int> path = {0};
    std::vector<bool> used(dist.size(), false);
    used[0] = true;
    int best = -1;
    visitRest(dist, path, used, 0, best, tour);
    return best;
}

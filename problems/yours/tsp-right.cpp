// A learner's travelling salesman that is right: a recursive search over
// the paths from city 0, adding one unvisited city at a time, that gives up
// on a path as soon as it is already no shorter than the best tour found.
// A complete path is closed with the road back to 0. Every road is at
// least 0, so a path can only grow longer: the cut loses no shorter tour.
//
// Cost: O(n!) paths in the worst case for n cities, usually far fewer;
// O(n) memory, and the recursion goes n calls deep.

#include <cstddef>
#include <vector>

namespace {

struct Search {
    const std::vector<std::vector<int>>& dist;
    std::vector<bool> visited;
    std::vector<int> path;
    std::vector<int> bestPath;
    long long best = -1;
};

void extend(Search& search, long long length) {
    const std::size_t n = search.dist.size();
    if (search.best >= 0 && length >= search.best) {
        return;
    }
    const std::size_t here = static_cast<std::size_t>(search.path.back());
    if (search.path.size() == n) {
        const long long closed = length + search.dist[here][0];
        if (search.best < 0 || closed < search.best) {
            search.best = closed;
            search.bestPath = search.path;
        }
        return;
    }
    for (std::size_t city = 1; city < n; city++) {
        if (!search.visited[city]) {
            search.visited[city] = true;
            search.path.push_back(static_cast<int>(city));
            extend(search, length + search.dist[here][city]);
            search.path.pop_back();
            search.visited[city] = false;
        }
    }
}

}  // namespace

int bestTour(const std::vector<std::vector<int>>& dist, std::vector<int>& tour) {
    Search search{dist, std::vector<bool>(dist.size(), false), {0}, {}};
    search.visited[0] = true;
    extend(search, 0);
    tour = search.bestPath;
    return static_cast<int>(search.best);
}

// Walks each row of the distances one city too far: under --sanitize its
// row says it reads past the end of the first row of dist.
#include <cstddef>
#include <vector>

int bestTour(const std::vector<std::vector<int>>& dist, std::vector<int>&) {
    int total = 0;
    for (std::size_t i = 1; i <= dist.size(); i++) {
        total += dist[0][i];
    }
    return total;
}

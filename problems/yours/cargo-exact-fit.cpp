// A learner's container loading that is wrong: a box that would fill the
// container exactly is refused. The search decides the boxes one by one,
// taking box k when the load stays below the capacity, then trying without
// it, and keeps the heaviest load it reaches.
//
// What is wrong: "fits" was written as load + box < capacity, where it
// should be load + box <= capacity: a container can be filled to its
// capacity. With capacity 1 and a single box of 1, it loads nothing.
//
// Cost: O(2^n) steps for n boxes, every subset that stays below the
// capacity; the recursion goes n + 1 calls deep.

#include <cstddef>
#include <vector>

namespace {

void tryBoxes(const std::vector<int>& boxes, int capacity, std::size_t k, int load,
              std::vector<int>& path, int& best, std::vector<int>& bestPath) {
    if (load > best) {
        best = load;
        bestPath = path;
    }
    if (k == boxes.size()) {
        return;
    }
    if (load + boxes[k] < capacity) {
        path.push_back(static_cast<int>(k));
        tryBoxes(boxes, capacity, k + 1, load + boxes[k], path, best, bestPath);
        path.pop_back();
    }
    tryBoxes(boxes, capacity, k + 1, load, path, best, bestPath);
}

}  // namespace

int loadContainer(const std::vector<int>& boxes, int capacity, std::vector<int>& chosen) {
    std::vector<int> path;
    int best = 0;
    tryBoxes(boxes, capacity, 0, 0, path, best, chosen);
    return best;
}

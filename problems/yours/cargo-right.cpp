// A learner's container loading that is right: a recursive search that
// decides the boxes one by one, taking box k when it still fits and then
// trying without it. It keeps, for each k, the weight of boxes k, k + 1, ...
// added up, and gives up on a branch as soon as even all of those could not
// make a heavier load than the best found so far; a load that fills the
// container exactly ends the search at once.
//
// Cost: O(2^n) steps in the worst case for n boxes, far fewer when the
// bound cuts; O(n) memory, and the recursion goes n + 1 calls deep.

#include <cstddef>
#include <vector>

namespace {

struct Search {
    const std::vector<int>& boxes;
    int capacity;
    std::vector<long long> restFrom;  // restFrom[k]: boxes k, k + 1, ... added up
    std::vector<int> taken;           // the boxes on the current path
    std::vector<int> bestTaken;
    long long best = 0;
};

void decide(Search& search, std::size_t k, long long load) {
    if (load > search.best) {
        search.best = load;
        search.bestTaken = search.taken;
    }
    if (k == search.boxes.size() || search.best == search.capacity ||
        load + search.restFrom[k] <= search.best) {
        return;
    }
    if (load + search.boxes[k] <= search.capacity) {
        search.taken.push_back(static_cast<int>(k));
        decide(search, k + 1, load + search.boxes[k]);
        search.taken.pop_back();
    }
    decide(search, k + 1, load);
}

}  // namespace

int loadContainer(const std::vector<int>& boxes, int capacity, std::vector<int>& chosen) {
    Search search{boxes, capacity, std::vector<long long>(boxes.size() + 1, 0), {}, {}};
    for (std::size_t k = boxes.size(); k-- > 0;) {
        search.restFrom[k] = search.restFrom[k + 1] + boxes[k];
    }
    decide(search, 0, 0);
    chosen = search.bestTaken;
    return static_cast<int>(search.best);
}

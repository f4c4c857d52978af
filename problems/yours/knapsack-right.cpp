// A learner's 0/1 knapsack that is right: the best value of the items from
// k on, with room r left, worked out by a recursion that remembers every
// answer it has found (a memo of n x (capacity + 1) entries), so that no pair
// (k, r) is worked out twice; the items taken are then read back from the
// memo, item by item.
//
// Cost: O(n C) time and memory for n items and capacity C, at most one
// visit per pair (the memo takes 4 bytes a pair: 400 MB at 10^8 pairs); the
// recursion goes n + 1 calls deep.

#include <cstddef>
#include <vector>

namespace {

const int UNKNOWN = -1;

struct Memo {
    const std::vector<int>& weights;
    const std::vector<int>& values;
    int width;              // capacity + 1: the rooms 0 .. capacity
    std::vector<int> best;  // best[k * width + r], UNKNOWN until worked out

    int& at(int k, int room) {
        return best[static_cast<std::size_t>(k) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(room)];
    }
};

// The most that items k, k + 1, ... can add in a room of the given size.
int bestFrom(Memo& memo, int k, int room) {
    if (k == static_cast<int>(memo.weights.size())) {
        return 0;
    }
    int& known = memo.at(k, room);
    if (known != UNKNOWN) {
        return known;
    }
    int without = bestFrom(memo, k + 1, room);
    int with = UNKNOWN;
    const int weight = memo.weights[static_cast<std::size_t>(k)];
    if (weight <= room) {
        with = memo.values[static_cast<std::size_t>(k)] + bestFrom(memo, k + 1, room - weight);
    }
    known = with > without ? with : without;
    return known;
}

}  // namespace

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    const int n = static_cast<int>(weights.size());
    Memo memo{weights, values, capacity + 1,
              std::vector<int>(static_cast<std::size_t>(n) * static_cast<std::size_t>(capacity + 1),
                               UNKNOWN)};
    const int best = bestFrom(memo, 0, capacity);

    // Walk forward: item k was taken if taking it still reaches the best
    // that is left to reach.
    int room = capacity;
    int left = best;
    for (int k = 0; k < n; k++) {
        const int weight = weights[static_cast<std::size_t>(k)];
        const int value = values[static_cast<std::size_t>(k)];
        if (weight <= room && value + bestFrom(memo, k + 1, room - weight) == left) {
            chosen.push_back(k);
            room -= weight;
            left -= value;
        }
    }
    return best;
}

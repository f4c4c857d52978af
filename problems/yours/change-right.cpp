// A learner's change making that is right: a breadth-first search over the
// amounts. Paying with no note at all reaches 0; every amount reached with
// k notes reaches, with one more note of each kind, the amounts k + 1 notes
// reach. The first time the search reaches the amount, it has used the
// fewest notes; the note that led to each amount is kept, so the payout is
// read back from the amount down to 0.
//
// Cost: O(A k) steps for the amount A and k notes, each amount from 0 to A
// reached once; O(A) memory.

#include <cstddef>
#include <queue>
#include <vector>

std::vector<int> makeChange(int amount, const std::vector<int>& notes) {
    const int NOT_REACHED = -1;
    std::vector<int> lastNote(static_cast<std::size_t>(amount) + 1, NOT_REACHED);
    std::queue<int> reached;
    reached.push(0);
    lastNote[0] = 0;
    while (!reached.empty() && lastNote[static_cast<std::size_t>(amount)] == NOT_REACHED) {
        const int from = reached.front();
        reached.pop();
        for (std::size_t k = 0; k < notes.size(); k++) {
            const long long to = static_cast<long long>(from) + notes[k];
            if (to <= amount && lastNote[static_cast<std::size_t>(to)] == NOT_REACHED) {
                lastNote[static_cast<std::size_t>(to)] = static_cast<int>(k);
                reached.push(static_cast<int>(to));
            }
        }
    }
    std::vector<int> counts(notes.size(), 0);
    if (lastNote[static_cast<std::size_t>(amount)] == NOT_REACHED) {
        return counts;  // no payout is exact
    }
    for (int left = amount; left > 0;) {
        const std::size_t k = static_cast<std::size_t>(lastNote[static_cast<std::size_t>(left)]);
        counts[k]++;
        left -= notes[k];
    }
    return counts;
}

// A learner's change making that is wrong: the payout by largest note. It
// goes through the notes from the largest and pays as many of each as fit
// into what is left to pay.
//
// What is wrong: taking the largest note that fits can leave an amount
// that the smaller notes pay badly, or not at all. With notes 3 and 2 it
// pays 4 as one 3 and then cannot pay the 1 that is left, though 2 + 2 pays
// it; with notes 4, 3 and 1 it pays 6 as 4 + 1 + 1, where 3 + 3 would do.
//
// Cost: O(k) for k notes.

#include <vector>

std::vector<int> makeChange(int amount, const std::vector<int>& notes) {
    std::vector<int> counts;
    int left = amount;
    for (int note : notes) {
        counts.push_back(left / note);
        left -= counts.back() * note;
    }
    return counts;
}

// A learner's n-queens search that is wrong: it checks the diagonals only
// next to the new queen. Rows are filled from the top; a square is refused
// when an earlier queen holds its column, or when the queen of the row just
// above stands one column to its left or right.
//
// What is wrong: a diagonal runs across the whole board, so a queen two or
// more rows up can attack the new one too. Boards of 1 to 4 happen to come
// out right (on those, every arrangement that passes the near test passes
// the full one), so trying a few small boards by hand shows nothing.
//
// Cost: O(n) a square for the column test, and far more boards accepted
// than there are solutions (63779034 on a board of 12, which has 14200), so
// from a board of 12 on it runs for seconds; the recursion goes n + 1
// calls deep.

#include <cstdlib>
#include <vector>

namespace {

bool safe(const std::vector<int>& queens, int col) {
    for (int earlier : queens) {
        if (earlier == col) {
            return false;
        }
    }
    return queens.empty() || std::abs(queens.back() - col) != 1;
}

void fillRows(int n, std::vector<int>& queens, std::vector<int>& first, int& count) {
    if (static_cast<int>(queens.size()) == n) {
        if (count == 0) {
            first = queens;
        }
        count++;
        return;
    }
    for (int col = 0; col < n; col++) {
        if (safe(queens, col)) {
            queens.push_back(col);
            fillRows(n, queens, first, count);
            queens.pop_back();
        }
    }
}

}  // namespace

int nQueens(int n, std::vector<int>& first) {
    std::vector<int> queens;
    int count = 0;
    first.clear();
    fillRows(n, queens, first, count);
    return count;
}

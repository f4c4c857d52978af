// A learner's n-queens search that is right: backtracking row by row. Three
// lists of flags say which columns and which diagonals (down to the right,
// numbered row + column; down to the left, row - column + n - 1) a queen
// already holds, so a square is tested in one step; the first complete
// board found is kept.
//
// Cost: one step per square tried, O(n!) in the worst case; O(n) memory,
// and the recursion goes n + 1 calls deep.

#include <cstddef>
#include <vector>

namespace {

struct Board {
    int n;
    std::vector<int> column;
    std::vector<int> downRight;
    std::vector<int> downLeft;
    std::vector<int> queens;  // the column of the queen of each row so far
    std::vector<int> first;
    int count = 0;
};

void placeRow(Board& board, int row) {
    if (row == board.n) {
        if (board.count == 0) {
            board.first = board.queens;
        }
        board.count++;
        return;
    }
    for (int col = 0; col < board.n; col++) {
        const std::size_t right = static_cast<std::size_t>(row + col);
        const std::size_t left = static_cast<std::size_t>(row - col + board.n - 1);
        if (board.column[static_cast<std::size_t>(col)] || board.downRight[right] ||
            board.downLeft[left]) {
            continue;
        }
        board.column[static_cast<std::size_t>(col)] = 1;
        board.downRight[right] = 1;
        board.downLeft[left] = 1;
        board.queens.push_back(col);
        placeRow(board, row + 1);
        board.queens.pop_back();
        board.column[static_cast<std::size_t>(col)] = 0;
        board.downRight[right] = 0;
        board.downLeft[left] = 0;
    }
}

}  // namespace

int nQueens(int n, std::vector<int>& first) {
    const std::size_t diagonals = static_cast<std::size_t>(2 * n - 1);
    Board board{n,
                std::vector<int>(static_cast<std::size_t>(n), 0),
                std::vector<int>(diagonals, 0),
                std::vector<int>(diagonals, 0),
                {},
                {}};
    placeRow(board, 0);
    first = board.first;
    return board.count;
}

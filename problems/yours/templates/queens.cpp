// Your own n-queens search, to run beside the course's searches:
//   ./compare queens INSTANCE --with this-file.cpp
//
// Write nQueens(): return how many ways there are to put n queens on an
// n x n board so that no two share a row, a column or a diagonal.
// Optionally put the first of those boards into first: first[r] is the
// column (from 0) of the queen in row r (from 0), and "first" means the
// first in column order, the one a search finds that fills the rows from the
// top and tries the columns of each row from 0 up. Left empty, only the
// count is judged. The table numbers the columns from 1.
//
// Instances: one board size, 1 to 14 (365596 solutions on a board of 14).
//
// Judged as the course's two queens_two_ways searches are: the count and
// the first board against a bitmask search ("agrees", or "differs: the
// reference finds N solutions, first ...").
//
// This body answers -1, which is no count: until you write your own, your
// row does not agree with the reference on any instance it checks, and a
// hunt finds a miss on the first instance it tries. Write helper functions
// as you need them (a recursive one that places the queen of row r, say);
// no main is needed.

#include <vector>

int nQueens(int n, std::vector<int>& first) {
    static_cast<void>(n);
    first.clear();
    return -1;
}

// Your own container loading, to run beside the course's searches:
//   ./compare cargo INSTANCE --with this-file.cpp
//
// Write loadContainer(): box k (from 0) weighs boxes[k]; return the
// heaviest load of boxes, each taken at most once, that weighs no more
// than capacity. Optionally put the boxes you load into chosen, by their
// numbers k (from 0, in any order, each once): they must then weigh exactly
// the load you return, and no more than the capacity. Left empty, only the
// load is judged. The table numbers the boxes from 1.
//
// Instances: 0 to 25 boxes, weights 0 to 1000000, capacity 0 to 100000000;
// every load fits an int.
//
// Judged as the course's two loading searches are: the load against the
// best of every subset ("agrees", "agrees, other boxes" when your boxes are
// another loading of the same weight, or "differs: the best load is N"),
// and the boxes, when given, against the load ("wrong: its boxes weigh W").
//
// This body answers -1, which is no load: until you write your own, your
// row does not agree with the reference on any instance it checks, and a
// hunt finds a miss on the first instance it tries. Write helper functions
// as you need them (a recursive one that decides box k, say); no main is
// needed.

#include <vector>

int loadContainer(const std::vector<int>& boxes, int capacity, std::vector<int>& chosen) {
    static_cast<void>(boxes);
    static_cast<void>(capacity);
    chosen.clear();
    return -1;
}

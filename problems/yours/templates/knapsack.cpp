// Your own 0/1 knapsack, to run beside the course's methods:
//   ./compare knapsack INSTANCE --with this-file.cpp
//
// Write knapsack(). Item k (from 0) weighs weights[k] and is worth
// values[k]; return the largest total value of items whose weights add up
// to at most capacity, each item taken at most once. Optionally put the
// items you take into chosen, by their numbers k (from 0, in any order, each
// once): they must then fit and be worth the value you return. Left empty,
// only the value is judged. The table numbers the items from 1.
//
// Instances: 0 to 1000 items; the capacity, the weights and the values 0 to
// 1000000 (a weightless item fits at any capacity); items x capacity at
// most 10^8. Any total value fits an int.
//
// Judged as the course's exact methods are: the value against the optimum
// of a dynamic programme ("agrees", or "differs: the optimum is N"), and
// the items, when given, against the capacity and the value ("wrong: its
// items weigh W and are worth V").
//
// This body answers -1, which is no value: until you write your own, your
// row does not agree with the reference on any instance it checks, and a
// hunt finds a miss on the first instance it tries. Write helper functions
// as you need them (a recursive one that decides item k, say); no main is
// needed.

#include <vector>

int knapsack(const std::vector<int>& weights, const std::vector<int>& values, int capacity,
             std::vector<int>& chosen) {
    static_cast<void>(weights);
    static_cast<void>(values);
    static_cast<void>(capacity);
    chosen.clear();
    return -1;
}

// Your own activity selection, to run beside the course's selector:
//   ./compare activity INSTANCE --with this-file.cpp
//
// Write selectActivities(): activity k (from 0) starts at s[k] and
// finishes at f[k]; return the numbers k of as many activities as possible
// of which no two overlap, in any order, each once. Two activities overlap
// unless one finishes no later than the other starts: one that starts when
// another finishes fits with it, and so does one of no length (start equal
// to finish) at the very start or end of another. The activities come in
// any order, not sorted. The table numbers them from 1, in your order.
//
// Instances: 1 to 64 activities, times 0 to 1000000000. The reference tries
// every subset, so only lists of up to 20 activities are checked; longer
// ones say "not checked".
//
// Judged as the course's selector is: the number chosen against the
// largest set of activities that fit together ("agrees", or "differs: the
// largest set has N"); activities that overlap, numbers that do not exist
// or come twice are wrong.
//
// This body chooses no activity, too few on every instance: until you write
// your own, your row does not agree with the reference on any instance it
// checks, and a hunt finds a miss on the first instance it tries. Write
// helper functions as you need them; no main is needed.

#include <vector>

std::vector<int> selectActivities(const std::vector<int>& s, const std::vector<int>& f) {
    static_cast<void>(s);
    static_cast<void>(f);
    return {};
}

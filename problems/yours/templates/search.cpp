// Your own binary search, to run beside the course's searches:
//   ./compare search INSTANCE --with this-file.cpp
//
// Write binarySearch(): a is sorted ascending (repeats allowed); return a
// position i (from 0) with a[i] == key, or -1 when no value equals key.
// Where key fills a run of equal values, any position of the run is right.
// ./compare calls it once for every key of the instance.
//
// Instances: 0 or more values (the list may be empty) and 1 or more keys,
// each any int; a key may lie below, above or between the values.
//
// Judged as the course's recursive halving search is: a position in the
// key's run, or -1 for a key that is absent, against the library's bounds
// ("agrees", or "wrong for key k: the bounds give ...").
//
// This body answers -2, which is no position and not -1 either: until you
// write your own, your row does not agree with the reference on any
// instance it checks, and a hunt finds a miss on the first instance it
// tries. Write helper functions as you need them (a recursive one over
// a[low..high], say); no main is needed.

#include <vector>

int binarySearch(const std::vector<int>& a, int key) {
    static_cast<void>(a);
    static_cast<void>(key);
    return -2;
}

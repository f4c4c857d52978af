// Your own sort, to run beside the course's quicksorts:
//   ./compare sort INSTANCE --with this-file.cpp
//
// Write sortValues(): put the values of arr in ascending order, in place.
// Keep every value: the list must come back as long as it went in, with
// the same values in ascending order (equal values are told apart by
// nothing, so any order among them is right).
//
// Instances: 1 to 10000000 values, each any int (negative ones and the
// extremes too); sorted, reversed, all-equal and random lists come from
// generator lines. A first line 'stack KIB' sets the stack the methods run
// with (8 MiB unless given), so a recursion that goes one call deep for
// every value may overflow on long lists.
//
// Judged as the course's quicksorts are: against the library's std::sort,
// value for value ("agrees", or "differs at index i: x, std::sort has y");
// a list that comes back shorter or longer differs too.
//
// This body empties the list, which never has the length it should: until
// you write your own, your row does not agree with the reference on any
// instance it checks, and a hunt finds a miss on the first instance it
// tries. Write helper functions as you need them (a recursive one that
// sorts arr[low..high], say); no main is needed.

#include <vector>

void sortValues(std::vector<int>& arr) {
    arr.clear();
}

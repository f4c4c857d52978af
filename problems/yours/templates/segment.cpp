// Your own gray-level segmentation, to run beside the course's programs:
//   ./compare segment INSTANCE --with this-file.cpp
//
// Write segmentBits(): p holds the gray values 0 to 255 of a sequence, in
// order. Cut the sequence into segments of consecutive values: a segment of
// j values whose largest value needs b bits (1 bit for 0 and 1, 2 for 2 and
// 3, 3 for 4 to 7, ... 8 for 128 to 255) takes j x b + 11 bits, and holds
// 1 to 256 values. Return the fewest bits that any such cut takes.
// Optionally put the lengths of your segments into sizes, first segment
// first: they must then cover the sequence and take the bits you return.
// Left empty, only the bits are judged.
//
// Instances: 1 to 100000 values. The reference tries every cut, so only
// sequences of up to 20 values are checked; longer ones say "not checked".
//
// Judged as the course's dynamic programme is: the bits against the least
// storage of every cut ("agrees", or "differs: the least storage is N"),
// and the segments, when given, against the sequence and the bits.
//
// This body answers -1, which is no storage size: until you write your own,
// your row does not agree with the reference on any instance it checks, and
// a hunt finds a miss on the first instance it tries. Write helper
// functions as you need them; no main is needed.

#include <vector>

int segmentBits(const std::vector<int>& p, std::vector<int>& sizes) {
    static_cast<void>(p);
    sizes.clear();
    return -1;
}

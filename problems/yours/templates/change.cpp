// Your own change making, to run beside the course's payouts:
//   ./compare change INSTANCE --with this-file.cpp
//
// Write makeChange(): pay out amount in the notes of notes (largest
// first, all different; any note may be used any number of times) with as
// few notes as possible. Return how many of each note you pay, one count
// for each note, in the order of notes: counts[k] pieces of notes[k]. When
// no payout is exact (notes 5 and 3 cannot pay 7), return counts that pay
// less than the amount, all zeros for instance.
//
// Instances: the amount 0 to 1000000; 1 to 50 notes, each 1 to 1000000, not
// always ending with 1.
//
// Judged as the course's payouts are, against a dynamic programme that
// finds the fewest notes: "the fewest", "N more than the fewest (F)", or,
// for a payout that is not exact where one exists, "misses: F notes pay it
// exactly". Counts that are negative, or not one for each note, are wrong.
//
// This body answers no counts at all, where one count a note is wanted:
// until you write your own, your row does not agree with the reference on
// any instance it checks, and a hunt finds a miss on the first instance it
// tries. Write helper functions as you need them; no main is needed.

#include <vector>

std::vector<int> makeChange(int amount, const std::vector<int>& notes) {
    static_cast<void>(amount);
    static_cast<void>(notes);
    return {};
}

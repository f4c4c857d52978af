// The hunt of one method: the smallest instance on which it does not reach
// the reference.
//
// Method: every candidate is written in the file format and read back with
// the problem's own reader, so that only instances ./compare accepts are
// tried, and each text is tried once. The enumeration runs first, level by
// level, so a miss it finds is the smallest of its order; then random
// instances from the seed, in a fixed order, until the budget ends. A find
// is shrunk: the first one-step shrink that still misses replaces it,
// until no step does, within the budget once more. Which candidate is
// found depends on the seed only, never on how many fit in the budget, as
// long as the budget reaches it.
//
// Cost: per candidate, the reference and one run of the method (a child's
// run of many, hunt_batch.h). The texts already tried are kept, at most
// 200000 of them, so the hunt's memory stays bounded.

#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "machinery/hunt_space.h"
#include "machinery/options.h"

namespace compare {

// The count of tried instances by size, in the order the sizes came.
struct Tally {
    std::vector<std::string> order;
    std::map<std::string, long> count;
    long total = 0;

    void add(const std::string& size);
    std::string text() const;  // "48 of 1 item, 104 of 2 items"
};

// What one method's hunt found; the instance itself is the space's find.
struct Find {
    bool found = false;
    bool random = false;  // not by the enumeration
    std::string text;     // the instance, in the file format
    int shrinkSteps = 0;
    bool minimal = true;      // false when the budget ended the shrinking
    int levels = 0;           // the enumeration's levels searched whole, from the first
    bool everyLevel = false;  // the enumeration searched to its end
    long randomTried = 0;     // random instances tried
    Tally tally;
    double seconds = 0;  // the processor time the hunt took, shrinking included
};

// Searches for an instance on which method k (label names it in the
// progress line) misses and shrinks it, within budget seconds of
// processor time (hunt_budget.h) and as much again for shrinking; with
// --shrink, shrinks the given instance (which must miss) instead.
Find huntMethod(HuntSpace& space, size_t k, const std::string& label, const HuntOptions& hunt,
                double timeout, double budget);

}  // namespace compare

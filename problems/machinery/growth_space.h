// The instances of ./compare PROBLEM --growth as the measuring sees them:
// made by the problem's plan (growth_plan.h) in its own instance type and
// written in the file format, so that every run reads them as ./compare
// reads a file. GrowthOf (problem.h) makes one from a problem's plan; the
// measuring (growth_measure.h) needs no more of the problem than this and
// the problem's reader.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "machinery/stated_cost.h"

namespace compare {

// Sizes growing by one end after this many: a method said to be
// exponential that has not reached the budget by then grows too slowly
// for it, and more rows would say no more.
constexpr int GROWTH_BY_ONE_SIZES = 40;

struct FamilyWords {
    std::string name;
    std::string what;
    bool random = false;
};

// What the plan says in words and numbers, without its instance type.
struct GrowthOutline {
    std::string axis;
    long smallest = 1;
    long largest = 1;
    std::string limit;
    std::vector<FamilyWords> families;
    std::vector<Claim> claims;
};

class GrowthSpace {
   public:
    virtual ~GrowthSpace() = default;
    virtual const GrowthOutline& outline() const = 0;
    virtual std::string sizeName(long size) const = 0;
    // The text of instance index (from 0) of size n of family, drawn from
    // seed where the family is random: the same text for the same four.
    virtual std::string instanceText(size_t family, long n, int index,
                                     unsigned long long seed) const = 0;
};

}  // namespace compare

// How fast a measured figure grows with the size, and whether that is the
// growth a program's opening comment states (stated_cost.h).
//
// Method: the figures of the last sizes measured (at most four, where the
// lower-order terms weigh least) are fitted by least squares: for a
// polynomial cost, log figure against log size, whose slope is the
// exponent; for an exponential one (sizes growing by one), log figure
// against the size, whose slope gives the base. The stated cost is fitted
// the same way over the same sizes, so that a log factor or a "- 1" counts
// as it does at those sizes, and the two are compared within a tolerance:
// 0.15 in the exponent, or 10% in the base.
//
// Cost: linear in the sizes fitted.

#pragma once

#include <string>
#include <vector>

#include "machinery/stated_cost.h"

namespace compare {

// The cost at size n, up to a constant factor.
double costAt(Cost cost, double n);

// "n log n", "2^n", "n^3", as a cost is written after O.
std::string costName(Cost cost);

// True for a cost that multiplies by a factor for each size added: its
// sizes grow by one, not by doubling.
bool growsByOne(Cost cost);

struct Point {
    long size;
    double value;  // more than 0
};

struct Fit {
    bool made = false;   // two sizes or more were fitted
    bool byOne = false;  // an exponential fit: base per size added
    long from = 0;       // the sizes fitted
    long to = 0;
    int sizes = 0;
    double measured = 0;  // the exponent, or the base
    double perStep = 0;   // the figure's growth for one step (a doubling, or one size more)
    double stated = 0;    // the stated cost's exponent or base over the same sizes
};

// Fits the last points (at most four) by the kind of growth cost has.
Fit fitGrowth(const std::vector<Point>& points, Cost cost);

enum class Agreement { Agrees, Slower, Faster };

Agreement agreementOf(const Fit& fit);

// "about n^1.09", "about 1.62^n".
std::string aboutText(const Fit& fit);

// "x2.13 per doubling", "x1.62 per size added".
std::string perStepText(const Fit& fit);

// What the measure says of the claim: "agrees", "agrees: the worst case the
// comment names", "grows faster than stated: contradicts", ...
std::string verdictText(Agreement agreement, Stated stated);

}  // namespace compare

// Measuring one method at growing sizes (./compare PROBLEM --growth): at
// each size its instances, each run as the table runs a method (row.h): a
// child of the plain build for the answer and the time, the counting build
// for the work figure.
//
// Method: the sizes double from the problem's smallest, or grow by one
// where the stated cost is exponential. A random family gives 3 instances
// a size, drawn from the seed, and a size's figures are their medians with
// their spread; another family gives one, and its time's spread is that of
// its timed batches. The growth of a method ends at the problem's limit
// (or --max-size), where a run crashes or runs out of time, where the
// method is not run any more, or before a size that would pass the budget:
// each size's processor time (the tool's and its children's) is measured,
// and the next is expected to grow as much as the last did.
//
// Cost: the runs of the sizes measured, each within --timeout in each
// build, and a size at most about the budget.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "machinery/growth_fit.h"
#include "machinery/growth_space.h"
#include "machinery/options.h"
#include "machinery/tool.h"

namespace compare {

struct SizeFigures {
    long size = 0;
    int instances = 0;
    std::string work;         // the work text of the median instance, or empty
    double count = -1;        // its count, the figure fitted; -1: none
    double countSpread = -1;  // half the range of the instances' counts, relative; -1: one
    double seconds = -1;      // the median time per call; -1: not timed
    double timeSpread = -1;   // relative
    int wrong = 0;            // instances on which an exact method disagreed
};

struct MethodGrowth {
    size_t row = 0;  // the method's row in the problem's table, from 0
    std::string method;
    std::string how;
    bool exact = true;
    bool claimed = false;  // a stated cost was found for it
    Claim claim{};
    bool byOne = false;  // its sizes grow by one
    std::vector<SizeFigures> sizes;
    std::string skipped;  // the first sizes it was not run at, and why
    std::string end;      // why no larger size was measured
    int status = 0;       // as the table's: a crash, a timeout, a wrong answer
    Fit work;             // fitted to the work counts
    Fit time;             // fitted to the times
};

// What one growth measures on: the problem (to read the instances), its
// growth plan, the family and the options.
struct GrowthRun {
    const Tool* tool = nullptr;
    const GrowthSpace* space = nullptr;
    size_t family = 0;
    long largest = 0;       // the largest size allowed
    std::string limitText;  // why: "the problem's limit (at most 14)", "--max-size 64"
    const GrowthOptions* growth = nullptr;
    const RunOptions* run = nullptr;
};

// The claim for method in family: the one that names the family, else the
// method's claim for every other family; null for none.
const Claim* claimFor(const std::vector<Claim>& claims, const std::string& method,
                      const std::string& family);

// Measures method row (with its name and how, from the smallest size's
// table) at growing sizes.
MethodGrowth measureGrowth(const GrowthRun& run, size_t row, const std::string& method,
                           const std::string& how, bool exact);

}  // namespace compare

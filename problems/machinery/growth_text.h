// The growth of each method as text (./compare PROBLEM --growth): a
// heading, then per method what its program states, a line a size (the
// work, its spread and growth; the time per call, its spread and growth),
// the fitted growth set against the stated cost, and why it ended; last a
// summary.

#pragma once

#include <string>

#include "machinery/growth_measure.h"

namespace compare {

// The heading: the problem, the family and how its instances are drawn.
std::string growthHeading(const GrowthRun& run);

// The stated cost of a method in words: "O(n log n): \"...\" (ch2/...)".
std::string statedText(const MethodGrowth& growth);

// The fitted growth of the work set against the stated cost, in one line
// ("work x2.13 per doubling, about n^1.09 over 1024 to 8192 values; O(n log
// n) gives n^1.08 there: agrees"); by time where the method has no work
// figure.
std::string measuredText(const MethodGrowth& growth, const GrowthSpace& space);

// The verdict alone: "agrees", "no stated cost", "too few sizes".
std::string verdictOf(const MethodGrowth& growth);

// The summary line, with the methods by verdict.
std::string growthSummary(const std::vector<MethodGrowth>& methods);

// Prints one method's block on standard output.
void printGrowth(const MethodGrowth& growth, const GrowthSpace& space, bool showTimes, bool random);

}  // namespace compare

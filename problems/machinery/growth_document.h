// The growth as the run's document (document.h), for --format json and the
// page of --html: the family as the instance, a row a method (its sizes,
// its verdict, the growth of its work and of its time), and a picture of
// the kind "growth" a method: a step a size, with the figures the page
// plots, and the fits and the stated cost.

#pragma once

#include <string>
#include <vector>

#include "machinery/growth_measure.h"

namespace compare {

std::string growthDocument(const GrowthRun& run, const std::vector<MethodGrowth>& methods,
                           const std::string& heading, const std::string& summary, int status);

}  // namespace compare

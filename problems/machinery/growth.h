// ./compare PROBLEM --growth [METHOD]: each chosen method measured at
// growing sizes of a family (growth_measure.h), its growth fitted and set
// against the cost its program states, printed as it goes (growth_text.h),
// or as one JSON document, or drawn as a page (growth_document.h).

#pragma once

#include "machinery/growth_space.h"
#include "machinery/options.h"
#include "machinery/tool.h"

namespace compare {

// Refuses an unknown family, a --max-size outside the problem's sizes and
// an unknown method (exit status 2); returns the exit status: that of the
// table for the worst that happened at any size (a wrong answer, a crash,
// a timeout), else 0. A stated cost that the measure contradicts is a
// finding, not a failure.
int runGrowth(const Tool& tool, const GrowthSpace& space, const GrowthOptions& growth,
              const RunOptions& run);

}  // namespace compare

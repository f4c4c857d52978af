// ./compare PROBLEM --hunt [METHOD]: hunts each chosen method in turn and
// prints what it found: the instance, its table, and how far the method is
// from the reference there; or, for a method that never missed, how many
// instances of which sizes it was tried on.

#pragma once

#include "machinery/options.h"
#include "machinery/tool.h"

namespace compare {

// Hunts with given's instance (held parts, or the instance to shrink),
// among the problem's methods and those of the learners' files; returns
// the exit status.
int runHunt(const Tool& tool, const Subject& given, const HuntOptions& hunt, const RunOptions& run,
            const LearnerPrograms& learners = {});

}  // namespace compare

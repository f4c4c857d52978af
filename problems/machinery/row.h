// One method's row of the table: its run in a child of the plain build
// (its answer and time), then, for a method with a work figure, its run in
// the counting build.
//
// Cost: the method's first run, its timing repeats (at most about a fifth
// of a second) and, where it counts work, one run in the counting build.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "machinery/method.h"
#include "machinery/options.h"
#include "machinery/table.h"
#include "machinery/watch.h"

namespace compare {

// What the runs of one instance share: the instance, in an anonymous file
// that a counting run reads as its standard input, and the counting build
// beside the tool (empty when there is none).
struct RowRuns {
    int instanceFd = -1;
    std::string countingBuild;
};

// Writes the instance text to a temporary file and finds the counting
// build; a file that cannot be written is the tool's failure.
RowRuns rowRuns(const std::string& instance);

// Runs method k in a child process and turns what happened into a row.
Row runMethod(const std::vector<Method>& methods, size_t k, const RunOptions& options,
              const RowRuns& runs);

// What a row says of a run that gave no outcome: out of time, crashed,
// stopped with a status.
std::string endingText(const Ending& ending, double timeout);

}  // namespace compare

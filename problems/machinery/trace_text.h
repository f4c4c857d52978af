// A trace as text lines after the table: a heading, a line a step
// (indented by depth where the picture is a tree, a recursion or
// partitions), then how many steps were shown and left out.

#pragma once

#include "machinery/trace.h"

namespace compare {

// Prints the trace on standard output; limit and timeout are the
// --trace-limit and --timeout it was made with.
void printTrace(const TraceResult& result, long limit, double timeout);

}  // namespace compare

// The traces of a run as the JSON array of its document: per trace its
// row, method, picture, note, the steps made and left out, the steps with
// their kinds, links and named values, and a grid's cells and traceback.

#pragma once

#include <string>
#include <vector>

#include "machinery/trace.h"

namespace compare {

// The array, "[]" when nothing was traced.
std::string tracesJson(const std::vector<TraceResult>& traces);

}  // namespace compare

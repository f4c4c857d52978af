// A trace as text lines (trace_text.h).

#include "machinery/trace_text.h"

#include <cstdio>
#include <string>

#include "machinery/words.h"

namespace compare {

namespace {

// Prints one trace to standard output: a heading, then either just the note of a method that has
// one, or its steps, its ending, its footer lines and a closing count. printTrace sets that order
// and leaves the last line to leftOutLine, which picks its wording from the omitted count and the
// cutShort, restKnown and outOfTime flags.
std::string leftOutLine(const TraceResult& result, long limit, double timeout) {
    if (result.omitted == 0 && !result.cutShort) {
        return counted(result.shown, "step", "steps") + ", none left out";
    }
    std::string line = counted(result.shown, "step", "steps") + " shown; ";
    std::string why = result.outOfTime ? "the time ran out" : "the method went on";
    std::string option = result.outOfTime ? "--timeout " + decimal(timeout)
                                          : "--trace-limit " + std::to_string(limit);
    // The total is unknown here, so only steps seen past the limit are counted: omitted 5 gives "5
    // more seen and the rest left out", omitted 0 just "the rest left out".
    if (result.cutShort && !result.restKnown) {
        line += result.omitted > 0 ? std::to_string(result.omitted) + " more seen and " : "";
        line += "the rest left out, " + why;
    } else {
        line += std::to_string(result.omitted) + " left out";
        line += result.outOfTime ? ", " + why : "";
    }
    return line + " (" + option + ")";
}

}  // namespace

void printTrace(const TraceResult& result, long limit, double timeout) {
    printf("\ntrace of %s (%s):\n", result.method.c_str(), result.how.c_str());
    if (!result.note.empty()) {
        printf("%s\n", result.note.c_str());
        return;
    }
    bool byDepth = indented(result.picture);
    // shown must not exceed the number of stored steps, as the index is not checked.
    for (long long k = 0; k < result.shown; k++) {
        const Step& step = result.trace.steps[static_cast<size_t>(k)];
        int depth = byDepth ? step.depth : 0;
        // Pads an empty string to the indent's width: depth 3 gives six spaces, depth 0 none.
        printf("%*s%s\n", 2 * depth, "", step.text.c_str());
    }
    if (!result.ending.empty()) {
        printf("%s\n", result.ending.c_str());
    }
    for (const std::string& line : result.trace.footer) {
        printf("%s\n", line.c_str());
    }
    printf("%s\n", leftOutLine(result, limit, timeout).c_str());
}

}  // namespace compare

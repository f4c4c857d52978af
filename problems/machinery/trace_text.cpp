// A trace as text lines (trace_text.h).

#include "machinery/trace_text.h"

#include <cstdio>
#include <string>

#include "machinery/words.h"

namespace compare {

namespace {

std::string leftOutLine(const TraceResult& result, long limit) {
    if (result.omitted == 0 && !result.cutShort) {
        return counted(result.shown, "step", "steps") + ", none left out";
    }
    std::string line = counted(result.shown, "step", "steps") + " shown; ";
    if (result.cutShort) {
        line += result.omitted > 0 ? std::to_string(result.omitted) + " more seen and " : "";
        line += "the rest left out, the method went on";
    } else {
        line += std::to_string(result.omitted) + " left out";
    }
    return line + " (--trace-limit " + std::to_string(limit) + ")";
}

}  // namespace

void printTrace(const TraceResult& result, long limit) {
    printf("\ntrace of %s (%s):\n", result.method.c_str(), result.how.c_str());
    if (!result.note.empty()) {
        printf("%s\n", result.note.c_str());
        return;
    }
    bool byDepth = indented(result.picture);
    for (long long k = 0; k < result.shown; k++) {
        const Step& step = result.trace.steps[static_cast<size_t>(k)];
        int depth = byDepth ? step.depth : 0;
        printf("%*s%s\n", 2 * depth, "", step.text.c_str());
    }
    if (!result.ending.empty()) {
        printf("%s\n", result.ending.c_str());
    }
    for (const std::string& line : result.trace.footer) {
        printf("%s\n", line.c_str());
    }
    printf("%s\n", leftOutLine(result, limit).c_str());
}

}  // namespace compare

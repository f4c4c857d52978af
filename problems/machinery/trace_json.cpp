// The traces of a run as JSON (trace_json.h).

#include "machinery/trace_json.h"

#include "machinery/json.h"

namespace compare {

namespace {

// Only the name is quoted here: json must already be valid JSON, so callers pass strings through
// jsonString first. Pass last for the final member, since JSON allows no trailing comma.
void putJson(std::string& out, const std::string& name, const std::string& json,
             bool last = false) {
    out += jsonString(name) + ": " + json + (last ? "" : ", ");
}

// A list of strings as a JSON array.
std::string stringsJson(const std::vector<std::string>& list) {
    std::string out = "[";
    for (size_t k = 0; k < list.size(); k++) {
        out += (k == 0 ? "" : ", ") + jsonString(list[k]);
    }
    return out + "]";
}

// number counts from 1 within the trace, which leaves 0 free to mean that a step has no parent;
// that is written as null.
std::string stepJson(const Step& step, long long number) {
    std::string out = "{";
    putJson(out, "step", std::to_string(number));
    putJson(out, "kind", jsonString(stepKindName(step.kind)));
    putJson(out, "depth", std::to_string(step.depth));
    putJson(out, "parent", step.parent == 0 ? "null" : std::to_string(step.parent));
    putJson(out, "text", jsonString(step.text));
    std::string values = "{";
    for (size_t v = 0; v < step.values.size(); v++) {
        // The value is already JSON text, so it goes through exactJson and is not quoted as a
        // string.
        values += (v == 0 ? "" : ", ") + jsonString(step.values[v].name) + ": " +
                  exactJson(step.values[v].json);
    }
    putJson(out, "values", values + "}", true);
    return out + "}";
}

// Cells become an array per row, and rows may differ in length. The path becomes pairs: (0, 0)
// then (1, 2) gives [[0,0], [1,2]].
std::string gridJson(const Grid& grid) {
    std::string cells = "[";
    for (size_t r = 0; r < grid.cells.size(); r++) {
        cells += r == 0 ? "[" : ", [";
        for (size_t c = 0; c < grid.cells[r].size(); c++) {
            cells += (c == 0 ? "" : ",") + jsonInteger(grid.cells[r][c]);
        }
        cells += "]";
    }
    std::string path = "[";
    for (size_t k = 0; k < grid.path.size(); k++) {
        path += (k == 0 ? "[" : ", [") + std::to_string(grid.path[k].first) + "," +
                std::to_string(grid.path[k].second) + "]";
    }
    std::string out = "{";
    putJson(out, "rowTitle", jsonString(grid.rowTitle));
    putJson(out, "columnTitle", jsonString(grid.columnTitle));
    putJson(out, "rows", stringsJson(grid.rows));
    putJson(out, "columns", stringsJson(grid.columns));
    putJson(out, "cells", cells + "]");
    putJson(out, "path", path + "]", true);
    return out + "}";
}

// The keys failed, ending, footer and grid appear only when they apply, so a reader must treat
// their absence as no. A failed trace has shown at 0 and gives an empty steps array, with the
// reason in note.
std::string traceJson(const TraceResult& result) {
    std::string out = "    {";
    putJson(out, "row", std::to_string(result.row));
    putJson(out, "method", jsonString(result.method));
    putJson(out, "how", jsonString(result.how));
    putJson(out, "picture", jsonString(pictureName(result.picture)));
    putJson(out, "note", jsonString(result.note));
    if (result.failed) {
        putJson(out, "failed", "true");
    }
    // When the number of steps left out is unknown, total and omitted are both null, not a
    // misleading 0. Otherwise 50 shown and 70 omitted give a total of 120.
    bool known = result.restKnown;
    putJson(out, "total", known ? std::to_string(result.shown + result.omitted) : "null");
    putJson(out, "omitted", known ? std::to_string(result.omitted) : "null");
    if (!result.ending.empty()) {
        putJson(out, "ending", jsonString(result.ending));
    }
    if (!result.trace.footer.empty()) {
        putJson(out, "footer", stringsJson(result.trace.footer));
    }
    // Written by hand, not with putJson, because steps may be the last member: the grid, when
    // there is one, brings its own comma.
    out += "\"steps\": [";
    // Stops at shown, since the trace may hold more steps than the limit lets through. shown must
    // not exceed the number of steps, which traceMethod ensures by taking the smaller of the two.
    for (long long k = 0; k < result.shown; k++) {
        out += k == 0 ? "\n      " : ",\n      ";
        out += stepJson(result.trace.steps[static_cast<size_t>(k)], k + 1);
    }
    out += result.shown > 0 ? "\n    ]" : "]";
    if (result.trace.hasGrid) {
        out += ",\n      \"grid\": " + gridJson(result.trace.grid);
    }
    return out + "}";
}

}  // namespace

// The indentation suits an array that is a member of an outer object; with no traces it is just
// [].
std::string tracesJson(const std::vector<TraceResult>& traces) {
    std::string out = "[";
    for (size_t k = 0; k < traces.size(); k++) {
        out += (k == 0 ? "\n" : ",\n") + traceJson(traces[k]);
    }
    return out + (traces.empty() ? "]" : "\n  ]");
}

}  // namespace compare

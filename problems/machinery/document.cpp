// The run's document (document.h).

#include "machinery/document.h"

#include "machinery/json.h"
#include "machinery/table.h"

namespace compare {

// Appends the JSON piece by piece to one string, each member after the first bringing its own
// leading comma, so that an optional one can drop out without leaving a stray comma.
std::string traceDocument(const PageRun& run, const std::string& traces) {
    auto cell = [](const std::string& text) { return jsonString(text.empty() ? "-" : text); };
    std::string out = "{\n  \"problem\": " + jsonString(run.problem);
    out += ",\n  \"heading\": " + jsonString(run.heading);
    out += ",\n  \"instance\": " + jsonString(run.instance);
    if (!run.mode.empty()) {
        out += ",\n  \"mode\": " + jsonString(run.mode);
    }
    // Goes in unescaped, so it must be whole "name": value pairs, separated by commas, with none
    // at either end.
    if (!run.members.empty()) {
        out += ",\n  " + run.members;
    }
    std::vector<std::string> columns = run.columns;
    if (columns.empty()) {
        columns = {"method", "how", "answer", "reference", "work"};
        if (run.showTimes) {
            columns.push_back("time per call");
        }
    }
    out += ",\n  \"columns\": [";
    for (size_t k = 0; k < columns.size(); k++) {
        out += (k == 0 ? "" : ", ") + jsonString(columns[k]);
    }
    out += "]";
    // The keys of a row are fixed whatever run.columns holds; showTimes alone decides whether
    // "time" is there.
    out += ",\n  \"rows\": [";
    for (size_t k = 0; k < run.rows.size(); k++) {
        const Row& row = run.rows[k];
        out += k == 0 ? "\n" : ",\n";
        out += "    {\"method\": " + jsonString(row.method) + ", \"how\": " + jsonString(row.how) +
               ", \"answer\": " + jsonString(row.answer) +
               ", \"reference\": " + cell(verdictCell(row.verdict)) +
               ", \"work\": " + cell(row.work);
        out += run.showTimes ? ", \"time\": " + cell(row.time) + "}" : "}";
    }
    // Without rows the bracket closes at once, giving "rows": [], since no row has opened a new
    // line.
    out += run.rows.empty() ? "]" : "\n  ]";
    out += ",\n  \"summary\": " + jsonString(run.summary);
    out += ",\n  \"status\": " + std::to_string(run.status);
    // Also unescaped: an empty traces would leave the member without a value.
    out += ",\n  \"traces\": " + traces + "\n}\n";
    return out;
}

}  // namespace compare

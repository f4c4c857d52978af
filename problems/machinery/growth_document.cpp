// The growth as the run's document (growth_document.h).

#include "machinery/growth_document.h"

#include <cmath>
#include <cstdio>

#include "machinery/document.h"
#include "machinery/failure.h"
#include "machinery/growth_text.h"
#include "machinery/json.h"
#include "machinery/table.h"
#include "machinery/words.h"

namespace compare {

namespace {

// A measured figure as JSON: null for none.
std::string numberJson(double value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also
    // becomes null. A negative value means there is no figure.
    if (!(value >= 0) || !std::isfinite(value)) {
        return "null";
    }
    char text[40];
    // Nine significant digits, with an exponent where needed: 1234567890 is written
    // 1.23456789e+09, which is a valid JSON number.
    snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// A fitted figure as JSON: an exponent may be below 0 (times that fall
// as the size grows, on a loaded machine), and is written as measured.
std::string fittedJson(double value) {
    char text[40];
    // Does not check for infinity or NaN, which JSON cannot express; fitJson rules them out before
    // it calls this.
    snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string fitJson(const Fit& fit, const MethodGrowth& growth) {
    // One unusable figure turns the whole fit into null. The stated figure counts only when the
    // method claims a cost, because without a claim it is not written.
    if (!fit.made || !std::isfinite(fit.measured) || !std::isfinite(fit.perStep) ||
        (growth.claimed && !std::isfinite(fit.stated))) {
        return "null";
    }
    // The test for a claim comes first, so agreementOf is asked only when there is a stated cost
    // to compare with.
    const char* agreement = !growth.claimed                         ? "none"
                            : agreementOf(fit) == Agreement::Agrees ? "agrees"
                            : agreementOf(fit) == Agreement::Slower ? "slower"
                                                                    : "faster";
    return "{\"from\": " + std::to_string(fit.from) + ", \"to\": " + std::to_string(fit.to) +
           ", \"measured\": " + fittedJson(fit.measured) +
           ", \"perStep\": " + fittedJson(fit.perStep) +
           ", \"stated\": " + (growth.claimed ? fittedJson(fit.stated) : "null") +
           ", \"agreement\": " + jsonString(agreement) + "}";
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new one. The empty string is left for a value outside the enumeration.
const char* statedName(Stated stated) {
    switch (stated) {
        case Stated::Exact:
            return "exact";
        case Stated::Average:
            return "average";
        case Stated::WorstCase:
            return "worst case";
        case Stated::Bound:
            return "bound";
    }
    return "";
}

// One size as a step of the method's picture.
std::string sizeStep(const SizeFigures& at, size_t number, const std::string& text) {
    // Every size is a step at depth 0 without a parent, so the picture's steps form a flat list.
    // Figures that may be absent go through numberJson and can be null, while the counts are
    // written directly.
    return "{\"step\": " + std::to_string(number) +
           ", \"kind\": \"size\", \"depth\": 0, \"parent\": null, \"text\": " + jsonString(text) +
           ", \"values\": {\"size\": " + std::to_string(at.size) +
           ", \"work\": " + numberJson(at.count) +
           ", \"workSpread\": " + numberJson(at.countSpread) +
           ", \"seconds\": " + numberJson(at.seconds) +
           ", \"timeSpread\": " + numberJson(at.timeSpread) +
           ", \"instances\": " + std::to_string(at.instances) +
           ", \"wrong\": " + std::to_string(at.wrong) + "}}";
}

std::string methodPicture(const MethodGrowth& growth, size_t row, const GrowthSpace& space) {
    std::string steps = "[";
    for (size_t k = 0; k < growth.sizes.size(); k++) {
        const SizeFigures& at = growth.sizes[k];
        std::string text = space.sizeName(at.size) + ": " + (at.work.empty() ? "-" : at.work);
        // Negative seconds mean no time was measured, and the text then ends after the work.
        if (at.seconds >= 0) {
            text += ", " + formatSeconds(at.seconds) + " a call";
        }
        // Steps are numbered from 1, though the sizes are indexed from 0.
        steps += (k == 0 ? "\n      " : ",\n      ") + sizeStep(at, k + 1, text);
    }
    steps += growth.sizes.empty() ? "]" : "\n    ]";
    // Stays the JSON word null, without quotes, when the method claims no cost.
    std::string stated = "null";
    if (growth.claimed) {
        stated = "{\"cost\": " + jsonString(costName(growth.claim.cost)) +
                 ", \"quote\": " + jsonString(growth.claim.quote) +
                 ", \"program\": " + jsonString(growth.claim.program) +
                 ", \"kind\": " + jsonString(statedName(growth.claim.stated)) + "}";
    }
    const std::string count = std::to_string(growth.sizes.size());
    // row counts from 0 and is the method's place in the document's table, not its row in the
    // problem's own table. total equals the number of steps written, so omitted is 0.
    return "{\"row\": " + std::to_string(row) + ", \"method\": " + jsonString(growth.method) +
           ", \"how\": " + jsonString(growth.how) + ", \"picture\": \"growth\", \"note\": \"\"" +
           ", \"total\": " + count + ", \"omitted\": 0, \"footer\": [" +
           jsonString(measuredText(growth, space)) + ", " + jsonString("ended: " + growth.end) +
           "],\n    \"growth\": {\"axis\": " + jsonString(space.outline().axis) +
           ", \"byOne\": " + (growth.byOne ? "true" : "false") + ", \"stated\": " + stated +
           ", \"work\": " + fitJson(growth.work, growth) +
           ", \"time\": " + fitJson(growth.time, growth) +
           ", \"verdict\": " + jsonString(verdictOf(growth)) +
           ", \"skipped\": " + jsonString(growth.skipped) + ", \"end\": " + jsonString(growth.end) +
           "},\n    \"steps\": " + steps + "}";
}

// The sizes measured, for a row: "16 to 8192 values".
std::string sizesText(const MethodGrowth& growth, const GrowthSpace& space) {
    if (growth.sizes.empty()) {
        return "none";
    }
    // A single size is named alone, which avoids "16 to 16 values".
    if (growth.sizes.size() == 1) {
        return space.sizeName(growth.sizes.front().size);
    }
    // Only the last size goes through sizeName, so the unit is written once.
    return std::to_string(growth.sizes.front().size) + " to " +
           space.sizeName(growth.sizes.back().size);
}

// A fit that was not made has no figures to show, so the cell is a dash.
std::string growthCell(const Fit& fit) {
    return fit.made ? perStepText(fit) + ", " + aboutText(fit) : "-";
}

}  // namespace

std::string growthDocument(const GrowthRun& run, const std::vector<MethodGrowth>& methods,
                           const std::string& heading, const std::string& summary, int status) {
    const GrowthSpace& space = *run.space;
    const FamilyWords& family = space.outline().families[run.family];
    PageRun page;
    page.problem = problemWord();
    page.heading = heading;
    page.instance = "family " + family.name + ": " + family.what;
    page.showTimes = run.run->showTimes;
    page.summary = summary;
    page.status = status;
    page.mode = "growth";
    // The headers rename the table's cells but keep their order: "sizes" heads the cell stored in
    // row.answer and "against the stated cost" the one in row.verdict. The JSON keys of the rows
    // remain "answer" and "reference".
    page.columns = {"method", "how", "sizes", "against the stated cost", "work"};
    if (page.showTimes) {
        page.columns.push_back("time per call");
    }
    std::string traces = "[";
    for (size_t k = 0; k < methods.size(); k++) {
        const MethodGrowth& growth = methods[k];
        Row row;
        row.method = growth.method;
        row.how = growth.how;
        row.answer = sizesText(growth, space);
        // Drops the first eight characters of statedText before the verdict is added. A change to
        // how that text begins must be matched here, and substr throws if the text is shorter than
        // eight characters.
        row.verdict = statedText(growth).substr(8) + ": " + verdictOf(growth);
        row.work = growthCell(growth.work);
        // Filled in even when times are hidden; traceDocument then leaves the cell out.
        row.time = growthCell(growth.time);
        page.rows.push_back(row);
        // The same k numbers the row just added and its picture, so the two lists must grow
        // together.
        traces += (k == 0 ? "\n    " : ",\n    ") + methodPicture(growth, k, space);
    }
    // Without methods this gives "[]", the same value traceDocument takes by default.
    traces += methods.empty() ? "]" : "\n  ]";
    return traceDocument(page, traces);
}

}  // namespace compare

// ./compare PROBLEM --growth (growth.h).

#include "machinery/growth.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "machinery/failure.h"
#include "machinery/growth_document.h"
#include "machinery/growth_measure.h"
#include "machinery/growth_text.h"
#include "machinery/method.h"
#include "machinery/page.h"
#include "machinery/processes.h"
#include "machinery/reader.h"
#include "machinery/status.h"
#include "machinery/words.h"

namespace compare {

namespace {

// Turns the options into a GrowthRun, measures the chosen methods one after another and reports
// them. The family and largest size are settled first, because firstMethods generates the family's
// smallest instance to learn which rows exist. Each MethodGrowth is kept after it is measured,
// since the summary and the document need all of them together. In text mode results are printed
// along the way; the JSON and the page are built once at the end.
size_t chosenFamily(const GrowthOutline& outline, const std::string& name) {
    std::string names;
    for (size_t k = 0; k < outline.families.size(); k++) {
        // An empty name takes the first family, so names is complete only when a given name has
        // matched none.
        if (name.empty() || outline.families[k].name == name) {
            return k;
        }
        addName(names, outline.families[k].name);
    }
    refuseCommandLine("--family " + name + ": no such family; the families are " + names);
}

// The largest size to measure, and why it is the largest.
long largestSize(const GrowthOutline& outline, const GrowthSpace& space,
                 const GrowthOptions& growth, std::string& why) {
    // 0 stands for an option not given. In each case that returns, why is filled too, and
    // runGrowth keeps it as the run's limitText.
    if (growth.maxSize == 0) {
        why = "the problem's limit (" + outline.limit + ")";
        return outline.largest;
    }
    if (growth.maxSize < outline.smallest) {
        refuseCommandLine("--max-size " + std::to_string(growth.maxSize) +
                          " is below the smallest size, " + space.sizeName(outline.smallest));
    }
    if (growth.maxSize > outline.largest) {
        refuseCommandLine("--max-size " + std::to_string(growth.maxSize) +
                          " is past the problem's limit (" + outline.limit + ")");
    }
    why = "--max-size " + std::to_string(growth.maxSize);
    return static_cast<long>(growth.maxSize);
}

// The methods of the family's smallest instance, whose rows every size has.
std::vector<Method> firstMethods(const GrowthRun& run) {
    std::string text =
        run.space->instanceText(run.family, run.space->outline().smallest, 0, run.growth->seed);
    std::unique_ptr<Subject> subject = run.tool->subject(LearnerPrograms{});
    Reader reader;
    reader.text = text;
    restart(reader);
    // The text was generated by the space itself and not supplied by the user, so a refusal here
    // ends with the tool's own failure status and not with that of a bad instance.
    if (!subject->read(reader)) {
        toolFailure("the growth's smallest instance is refused by the problem's reader: " +
                    reader.error);
    }
    return subject->methods().list;
}

// The rows --growth names (a name, or a row number from 1), or all.
std::vector<size_t> chosenRows(const std::vector<Method>& methods, const std::string& method) {
    std::vector<size_t> chosen;
    std::string names;
    for (size_t k = 0; k < methods.size(); k++) {
        addName(names, methods[k].name);
        // Row numbers count from 1 while k counts from 0: "2" chooses index 1. The loop does not
        // stop at a match, so a name that several rows share chooses them all.
        if (method.empty() || method == methods[k].name || method == std::to_string(k + 1)) {
            chosen.push_back(k);
        }
    }
    if (chosen.empty()) {
        refuseCommandLine("--growth " + method + ": no such method; the methods are " + names +
                          " (or their row numbers, from 1)");
    }
    return chosen;
}

// The worse of two exit statuses: a wrong answer, then a crash, then a
// timeout.
int worse(int a, int b) {
    // The ranking is spelled out so that it does not depend on the numeric values of the statuses.
    // Any other status ranks 0, and on a tie the earlier one, a, stays.
    auto rank = [](int status) {
        return status == DISAGREED ? 3 : status == CRASHED ? 2 : status == OUT_OF_TIME ? 1 : 0;
    };
    return rank(b) > rank(a) ? b : a;
}

}  // namespace

int runGrowth(const Tool& tool, const GrowthSpace& space, const GrowthOptions& growth,
              const RunOptions& run) {
    killChildOnSignals();
    const auto started = std::chrono::steady_clock::now();
    const GrowthOutline& outline = space.outline();
    GrowthRun measure;
    measure.tool = &tool;
    measure.space = &space;
    measure.family = chosenFamily(outline, growth.family);
    measure.largest = largestSize(outline, space, growth, measure.limitText);
    measure.growth = &growth;
    measure.run = &run;
    std::vector<Method> methods = firstMethods(measure);
    std::vector<size_t> rows = chosenRows(methods, growth.method);
    // The page's path is checked before the measuring starts, not after the work is done.
    if (!growth.page.empty()) {
        checkPagePath(growth.page);
    }
    const bool text = !growth.json;
    const bool random = outline.families[measure.family].random;
    std::string heading = growthHeading(measure);
    if (text) {
        printf("%s\n", heading.c_str());
        // Flushes the heading before the first measurement, so it can be seen while the methods
        // run.
        checkOutput("the growth");
    }
    std::vector<MethodGrowth> measured;
    int status = ALL_AGREE;
    // k is the row in the full list of methods, not the position among the chosen ones: with only
    // row 3 chosen, measureGrowth still gets index 2.
    for (size_t k : rows) {
        measured.push_back(
            measureGrowth(measure, k, methods[k].name, methods[k].how, methods[k].exact));
        // Folds in each method's status: a timeout followed by a wrong answer ends as DISAGREED,
        // and a later crash does not change that.
        status = worse(status, measured.back().status);
        if (text) {
            printf("\n");
            printGrowth(measured.back(), space, run.showTimes, random);
        }
    }
    std::string summary = growthSummary(measured);
    if (text) {
        printf("\n%s\n", summary.c_str());
        checkOutput("the growth");
    }
    // One document serves both outputs, so the JSON and the page hold the same content when both
    // are asked for. With JSON the text output above is off, which leaves the document alone on
    // standard output.
    if (growth.json || !growth.page.empty()) {
        std::string document = growthDocument(measure, measured, heading, summary, status);
        if (growth.json) {
            fputs(document.c_str(), stdout);
            checkOutput("the growth");
        }
        if (!growth.page.empty()) {
            writePage(growth.page, document, started);
        }
    }
    return status;
}

}  // namespace compare

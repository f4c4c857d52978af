// Measuring one method at growing sizes (growth_measure.h).

#include "machinery/growth_measure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/method.h"
#include "machinery/reader.h"
#include "machinery/row.h"
#include "machinery/status.h"
#include "machinery/table.h"
#include "machinery/words.h"

namespace compare {

namespace {

constexpr int RANDOM_INSTANCES = 3;
// A method not run at this many sizes from the smallest is given up on.
constexpr int NOT_RUN_SIZES = 3;

// The processor time of the tool and of its children that have ended.
double spentSeconds() {
    double seconds = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage = {};
        getrusage(who, &usage);
        seconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    return seconds;
}

// On a terminal, what is being measured, on one line that the next
// rewrites; an empty text clears it.
void growthProgress(const std::string& text) {
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal) {
        fprintf(stderr, "\r\033[K%s", text.c_str());
        fflush(stderr);
    }
}

// The count a work text starts with ("341 comparisons, 9 calls deep"), or
// -1 when it starts with none ("not counted: ...").
double leadingCount(const std::string& work) {
    if (work.empty() || work[0] < '0' || work[0] > '9') {
        return -1;
    }
    return strtod(work.c_str(), nullptr);
}

// The median of values and half their range relative to it (-1 for one
// value).
void medianOf(std::vector<double> values, double& median, double& spread) {
    std::sort(values.begin(), values.end());
    median = values[values.size() / 2];
    spread = values.size() < 2 ? -1
             : median > 0      ? (values.back() - values.front()) / 2 / median
                               : 0;
}

// The runs of one size: its instances, each read by the problem's reader
// and its method run as a row of the table.
class SizeRuns {
   public:
    SizeRuns(const GrowthRun& run, size_t row) : run_(run), row_(row) {}

    // Runs instance index of size n; false when the method is not run on
    // it (why is in notRun) or when the run failed (the row says how).
    bool runOne(long n, int index, Row& result, std::string& notRun) {
        std::string text = run_.space->instanceText(run_.family, n, index, run_.growth->seed);
        std::unique_ptr<Subject> subject = run_.tool->subject(LearnerPrograms{});
        Reader reader;
        reader.text = text;
        restart(reader);
        if (!subject->read(reader)) {
            toolFailure("the growth's instance of " + run_.space->sizeName(n) +
                        " is refused by the problem's reader: " + reader.error);
        }
        Methods methods = subject->methods();
        if (row_ >= methods.list.size()) {
            toolFailure("the growth's instance of " + run_.space->sizeName(n) + " has no method " +
                        std::to_string(row_ + 1));
        }
        if (!methods.list[row_].notRun.empty()) {
            notRun = methods.list[row_].notRun;
            return false;
        }
        RowRuns runs = rowRuns(text);
        result = runMethod(methods.list, row_, *run_.run, runs);
        close(runs.instanceFd);
        // A method that finds the instance too large for its arrays says
        // so in its answer.
        const std::string said = "not run: ";
        if (result.answer.rfind(said, 0) == 0) {
            notRun = result.answer.substr(said.size());
            return false;
        }
        return result.status != Row::Crashed && result.status != Row::OutOfTime;
    }

   private:
    const GrowthRun& run_;
    size_t row_;
};

// The figures of one size from its rows.
SizeFigures figuresOf(long n, const std::vector<Row>& rows) {
    SizeFigures figures;
    figures.size = n;
    figures.instances = static_cast<int>(rows.size());
    std::vector<double> counts;
    std::vector<double> seconds;
    for (const Row& row : rows) {
        figures.wrong += row.exact && row.status == Row::Disagrees ? 1 : 0;
        if (leadingCount(row.work) >= 0) {
            counts.push_back(leadingCount(row.work));
        }
        if (row.seconds >= 0) {
            seconds.push_back(row.seconds);
        }
    }
    if (counts.size() == rows.size()) {
        medianOf(counts, figures.count, figures.countSpread);
        for (const Row& row : rows) {
            if (leadingCount(row.work) == figures.count) {
                figures.work = row.work;
                break;
            }
        }
    } else {
        figures.work = rows.front().work;  // "not counted: ..." or empty
    }
    if (seconds.size() == rows.size() && !seconds.empty()) {
        medianOf(seconds, figures.seconds, figures.timeSpread);
        if (rows.size() == 1) {
            figures.timeSpread = rows.front().spread;
        }
    }
    return figures;
}

void fitAll(MethodGrowth& growth) {
    std::vector<Point> work;
    std::vector<Point> time;
    for (const SizeFigures& figures : growth.sizes) {
        if (figures.count > 0) {
            work.push_back({figures.size, figures.count});
        }
        if (figures.seconds > 0) {
            time.push_back({figures.size, figures.seconds});
        }
    }
    const Cost cost = growth.claimed ? growth.claim.cost : Cost::Linear;
    growth.work = fitGrowth(work, cost);
    growth.time = fitGrowth(time, cost);
}

// Why the growth ended at the budget: size n took (or would take) seconds.
std::string budgetEnd(const GrowthRun& run, long n, const char* took, double seconds) {
    char text[80];
    snprintf(text, sizeof text, " %.1f s, more than the %g s of --budget S", seconds,
             run.growth->budget);
    return "the budget: " + run.space->sizeName(n) + " " + took + text;
}

// The next size after n.
long nextSize(long n, bool byOne) {
    return byOne ? n + 1 : n * 2;
}

}  // namespace

const Claim* claimFor(const std::vector<Claim>& claims, const std::string& method,
                      const std::string& family) {
    const Claim* general = nullptr;
    for (const Claim& claim : claims) {
        if (method != claim.method) {
            continue;
        }
        if (family == claim.family) {
            return &claim;
        }
        if (*claim.family == '\0') {
            general = &claim;
        }
    }
    return general;
}

MethodGrowth measureGrowth(const GrowthRun& run, size_t row, const std::string& method,
                           const std::string& how, bool exact) {
    MethodGrowth growth;
    growth.row = row;
    growth.method = method;
    growth.how = how;
    growth.exact = exact;
    const GrowthOutline& outline = run.space->outline();
    const FamilyWords& family = outline.families[run.family];
    if (const Claim* claim = claimFor(outline.claims, method, family.name)) {
        growth.claimed = true;
        growth.claim = *claim;
        growth.byOne = growsByOne(claim->cost);
    }
    const int instances = family.random ? RANDOM_INSTANCES : 1;
    SizeRuns runs(run, row);
    double lastCost = 0;
    double growthOfCost = 0;  // the last size's cost over the one before it
    int notRunSizes = 0;
    long n = outline.smallest;
    for (;; n = nextSize(n, growth.byOne)) {
        if (n > run.largest) {
            growth.end = "the largest size: " + run.limitText;
            break;
        }
        if (growth.byOne && growth.sizes.size() >= static_cast<size_t>(GROWTH_BY_ONE_SIZES)) {
            growth.end = std::to_string(GROWTH_BY_ONE_SIZES) +
                         " sizes one by one within the budget: the work grows too slowly to "
                         "reach it";
            break;
        }
        const double expected = lastCost * (growthOfCost > 1 ? growthOfCost : 1);
        if (!growth.sizes.empty() && expected > run.growth->budget) {
            growth.end = budgetEnd(run, n, "would take about", expected);
            break;
        }
        const double started = spentSeconds();
        std::vector<Row> rows;
        std::string notRun;
        bool failed = false;
        for (int index = 0; index < instances; index++) {
            growthProgress(toolName() + ": growth of " + method + ": " + run.space->sizeName(n) +
                           (instances > 1 ? ", instance " + std::to_string(index + 1) + " of " +
                                                std::to_string(instances)
                                          : ""));
            Row result;
            if (!runs.runOne(n, index, result, notRun)) {
                failed = notRun.empty();
                if (failed) {
                    growth.end = result.answer + " at " + run.space->sizeName(n);
                    if (growth.status != DISAGREED) {
                        growth.status = result.status == Row::Crashed ? CRASHED : OUT_OF_TIME;
                    }
                }
                break;
            }
            rows.push_back(result);
        }
        growthProgress("");
        if (!notRun.empty()) {
            if (!growth.sizes.empty()) {
                growth.end =
                    "not run past " + run.space->sizeName(growth.sizes.back().size) + ": " + notRun;
                break;
            }
            // Said once, for the first sizes together.
            growth.skipped = (notRunSizes == 0 ? "not run at " : "not run up to ") +
                             run.space->sizeName(n) + ": " + notRun;
            if (++notRunSizes >= NOT_RUN_SIZES) {
                growth.end = growth.skipped;
                growth.skipped.clear();
                break;
            }
            continue;
        }
        if (failed) {
            break;
        }
        growth.sizes.push_back(figuresOf(n, rows));
        if (growth.sizes.back().wrong > 0) {
            growth.status = DISAGREED;
        }
        const double cost = spentSeconds() - started;
        growthOfCost = lastCost > 0.05 ? cost / lastCost : 0;
        lastCost = cost;
        if (cost > run.growth->budget) {
            growth.end = budgetEnd(run, n, "took", cost);
            break;
        }
    }
    fitAll(growth);
    return growth;
}

}  // namespace compare

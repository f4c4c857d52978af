// The growth of each method as text (growth_text.h).

#include "machinery/growth_text.h"

#include <cstdio>

#include "machinery/failure.h"
#include "machinery/table.h"
#include "machinery/words.h"

namespace compare {

namespace {

std::string ratioText(double ratio) {
    char text[32];
    snprintf(text, sizeof text, "x%.2f", ratio);
    return text;
}

// A negative spread means there was none to take, as with the counts of a single instance, and
// shows as a dash.
std::string spreadCell(double spread) {
    return spread < 0 ? "-" : formatSpread(spread);
}

// The fit of one figure in words, or why there is none.
std::string fitText(const Fit& fit, const MethodGrowth& growth, const char* figure) {
    // fitAll passes on only figures above 0, so a method can have several measured sizes and still
    // end here.
    if (!fit.made) {
        return std::string(figure) + ": too few sizes to fit";
    }
    std::string text = std::string(figure) + " " + perStepText(fit) + ", " + aboutText(fit) +
                       " over sizes " + std::to_string(fit.from) + " to " + std::to_string(fit.to);
    // Without a claim fitAll fits as if the cost were linear, just to choose the log axis. Leaving
    // here keeps that placeholder from being judged as a stated cost.
    if (!growth.claimed) {
        return text + "; no stated cost to set it against";
    }
    char stated[48];
    if (fit.byOne) {
        snprintf(stated, sizeof stated, "%.2f^n", fit.stated);
    } else {
        snprintf(stated, sizeof stated, "n^%.2f", fit.stated);
    }
    // The stated figure is the one fitted over these sizes, which is why O(n log n) may read as
    // n^1.15 here.
    return text + "; O(" + costName(growth.claim.cost) + ") gives " + stated +
           " there: " + verdictText(agreementOf(fit), growth.claim.stated);
}

// Fitted on the work, or on the time where the method has no work figure.
const Fit& judgedFit(const MethodGrowth& growth, bool& byTime) {
    // Time stands in only when the work has no fit and the time has one. If neither was made,
    // byTime is false and the unmade work fit is returned, so callers still test made. The
    // reference points into growth and lives no longer than it.
    byTime = !growth.work.made && growth.time.made;
    return byTime ? growth.time : growth.work;
}

}  // namespace

std::string growthHeading(const GrowthRun& run) {
    const GrowthOutline& outline = run.space->outline();
    const FamilyWords& family = outline.families[run.family];
    std::string heading =
        problemWord() + ": growth on the family " + family.name + " (" + family.what + ")";
    if (family.random) {
        // The 3 is written out here and must match RANDOM_INSTANCES in growth_measure.cpp.
        heading += ", 3 instances a size from seed " + std::to_string(run.growth->seed);
    }
    return heading + "; the work from the counting build, the time per call from the plain build";
}

std::string statedText(const MethodGrowth& growth) {
    if (!growth.claimed) {
        return "stated: no cost in the problem's list";
    }
    // An empty program name marks a cost that comes from the library and not from a program's
    // comment.
    std::string where = *growth.claim.program != '\0' ? std::string(growth.claim.program)
                                                      : "the C++ library's guarantee";
    return "stated: O(" + costName(growth.claim.cost) + "), \"" + growth.claim.quote + "\" (" +
           where + ")";
}

// The missing claim is tested before the missing fit, so a method with neither reads "no stated
// cost". Both answers lack the words growthSummary looks for and land in its unjudged list.
std::string verdictOf(const MethodGrowth& growth) {
    bool byTime = false;
    const Fit& fit = judgedFit(growth, byTime);
    if (!growth.claimed) {
        return "no stated cost";
    }
    if (!fit.made) {
        return "too few sizes";
    }
    return verdictText(agreementOf(fit), growth.claim.stated) + (byTime ? " (by time)" : "");
}

std::string measuredText(const MethodGrowth& growth, const GrowthSpace&) {
    bool byTime = false;
    // Called only for the flag, so that the text describes the same fit verdictOf judges.
    judgedFit(growth, byTime);
    return byTime ? fitText(growth.time, growth, "time (no work figure)")
                  : fitText(growth.work, growth, "work");
}

std::string growthSummary(const std::vector<MethodGrowth>& methods) {
    std::string agree;
    std::string contradict;
    std::string below;
    std::string unjudged;
    std::string ended;
    for (const MethodGrowth& growth : methods) {
        std::string verdict = verdictOf(growth);
        std::string name = growth.method;
        // The tests look at the start of the verdict or inside it, so the " (by time)" ending does
        // not disturb them. Each method enters exactly one of these four lists.
        if (verdict.rfind("agrees", 0) == 0) {
            addName(agree, name);
        } else if (verdict.find("contradicts") != std::string::npos) {
            addName(contradict, name);
        } else if (verdict.rfind("below", 0) == 0) {
            addName(below, name);
        } else {
            addName(unjudged, name);
        }
        // This is separate from the verdict: a method that agreed at small sizes and then crashed
        // is named in both lists.
        if (growth.status != 0) {
            addName(ended, name);
        }
    }
    std::string summary =
        "summary: " + counted(static_cast<long long>(methods.size()), "method", "methods") +
        " measured";
    summary += agree.empty() ? "" : "; agree with the stated cost: " + agree;
    summary += below.empty() ? "" : "; below a stated bound: " + below;
    summary += contradict.empty() ? "" : "; contradict the stated cost: " + contradict;
    summary += unjudged.empty() ? "" : "; not set against a stated cost: " + unjudged;
    summary += ended.empty() ? "" : "; crashed, out of time or wrong at some size: " + ended;
    return summary;
}

void printGrowth(const MethodGrowth& growth, const GrowthSpace& space, bool showTimes,
                 bool random) {
    printf("%s (%s)\n%s\n", growth.method.c_str(), growth.how.c_str(), statedText(growth).c_str());
    if (!growth.skipped.empty()) {
        printf("%s\n", growth.skipped.c_str());
    }
    if (!growth.sizes.empty()) {
        std::vector<std::vector<std::string>> lines;
        // The header and the rows below add their optional cells under the same two flags, random
        // and showTimes, in the same order; a cell added to one must be added to the other.
        std::vector<std::string> header = {"size", "work"};
        if (random) {
            header.push_back("spread");
        }
        header.push_back("growth");
        if (showTimes) {
            header.insert(header.end(), {"time per call", "spread", "growth"});
        }
        lines.push_back(header);
        for (size_t k = 0; k < growth.sizes.size(); k++) {
            const SizeFigures& at = growth.sizes[k];
            // The first size has nothing before it, so its growth cells are dashes.
            const SizeFigures* before = k > 0 ? &growth.sizes[k - 1] : nullptr;
            std::vector<std::string> line = {space.sizeName(at.size),
                                             at.work.empty() ? "-" : at.work};
            if (random) {
                line.push_back(spreadCell(at.countSpread));
            }
            // The earlier count must be above 0 to divide by, and -1 marks no count. Counts of 300
            // and then 640 give x2.13.
            line.push_back(before != nullptr && before->count > 0 && at.count >= 0
                               ? ratioText(at.count / before->count)
                               : "-");
            if (showTimes) {
                line.push_back(at.seconds < 0 ? "-" : formatSeconds(at.seconds));
                line.push_back(spreadCell(at.timeSpread));
                line.push_back(before != nullptr && before->seconds > 0 && at.seconds > 0
                                   ? ratioText(at.seconds / before->seconds)
                                   : "-");
            }
            // This cell has no header, so it comes last, where it cannot shift the other columns.
            if (at.wrong > 0) {
                line.push_back("wrong answer on " + std::to_string(at.wrong) + " of " +
                               std::to_string(at.instances));
            }
            lines.push_back(line);
        }
        printColumns(lines);
    }
    printf("%s\n", measuredText(growth, space).c_str());
    // Printed only when both fits exist; with the time fit alone, measuredText has already given
    // it. The time gets no verdict here, because the work was judged.
    if (showTimes && growth.work.made && growth.time.made) {
        printf("time %s, %s\n", perStepText(growth.time).c_str(), aboutText(growth.time).c_str());
    }
    // Each way out of measureGrowth's loop sets the end, so there is a reason to print even when
    // no size was measured.
    printf("ended: %s\n", growth.end.c_str());
    checkOutput("the growth");
}

}  // namespace compare

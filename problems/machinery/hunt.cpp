// ./compare PROBLEM --hunt [METHOD] (hunt.h).

#include "machinery/hunt.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "machinery/child.h"
#include "machinery/failure.h"
#include "machinery/hunt_search.h"
#include "machinery/hunt_space.h"
#include "machinery/method.h"
#include "machinery/method_child.h"
#include "machinery/processes.h"
#include "machinery/reader.h"
#include "machinery/row.h"
#include "machinery/run.h"
#include "machinery/status.h"
#include "machinery/words.h"
#include "machinery/write_file.h"

namespace compare {

namespace {

// Every part --keep names must be one the problem offers.
void checkParts(const Problem& problem, const std::vector<std::string>& keep) {
    std::string names;
    for (const Part& offered : problem.parts) {
        addName(names, offered.name);
    }
    for (const std::string& part : keep) {
        bool known = false;
        for (const Part& offered : problem.parts) {
            known = known || offered.name == part;
        }
        if (!known) {
            refuseCommandLine("--keep " + part + ": " +
                              (names.empty() ? "no part of this problem's instances can be held"
                                             : "the parts that can be held are " + names));
        }
    }
}

// The methods' names and kinds, from the problem's example.
std::vector<Method> exampleMethods(const Tool& tool) {
    Reader reader;
    reader.text = tool.problem.example;
    restart(reader);
    std::unique_ptr<Subject> example = tool.subject();
    example->read(reader);
    return example->methods().list;
}

// The methods --hunt names (a name, or a row number from 1), or all.
std::vector<size_t> chosenMethods(const std::vector<Method>& methods, const HuntOptions& hunt) {
    std::vector<size_t> chosen = methodsNamed(methods, hunt.method);
    std::string names;
    for (const Method& method : methods) {
        addName(names, method.name);
    }
    if (chosen.empty()) {
        refuseCommandLine("--hunt " + hunt.method + ": no such method; the methods are " + names +
                          " (or their row numbers, from 1)");
    }
    if (!hunt.save.empty() && chosen.size() > 1) {
        refuseCommandLine(
            "--save writes one instance: name one method after --hunt (its row number tells "
            "apart methods of the same name)");
    }
    return chosen;
}

void writeFile(const std::string& path, const std::string& text) {
    std::string reason = replaceFile(path, text);
    if (!reason.empty()) {
        toolFailure("cannot write the instance to " + path + ": " + reason);
    }
}

// How the find came about, for its line.
std::string howFound(const Find& find, bool shrinking) {
    std::string shrunk = ", shrunk in " + counted(find.shrinkSteps, "step", "steps");
    std::string how = !find.minimal ? shrunk + " before the budget ended: it may not be minimal"
                      : !find.random && find.shrinkSteps == 0
                          ? " (no instance before it in that order misses)"
                          : shrunk + ": no single shrinking step gives one that still misses";
    return (shrinking     ? "the instance given"
            : find.random ? "a random one"
                          : "by the enumeration in order of size") +
           how;
}

// The find's table, as ./compare PROBLEM FILE prints it, then how far
// method k is from the reference there; returns the table's exit status.
int printFindTable(const HuntSpace& space, const Find& find, size_t k, const RunOptions& run) {
    Methods methods = space.findMethods();
    int status = runTable(methods, {}, find.text, run, TraceOptions());
    // The verdict of the hunted row, as the table shows it.
    Ending ending = runInChild(methods.list[k], ChildPlan(), run.timeout);
    std::string verdict = ending.kind == Ending::Finished && ending.outcome.size() == OUTCOME_FIELDS
                              ? ending.outcome[1]
                              : endingText(ending, run.timeout);
    printf("\nhow far %s is from the reference: %s\n", methods.list[k].name.c_str(),
           verdict.c_str());
    checkOutput();
    return status;
}

// What the hunt of one method found; returns its exit status.
int reportFind(const Problem& problem, const HuntSpace& space, const Method& method, size_t k,
               const Find& find, double took, const HuntOptions& hunt, const RunOptions& run) {
    std::string kept;
    for (const std::string& part : hunt.keep) {
        addName(kept, part);
    }
    printf("hunt: %s (%s), %s, seed %llu%s\n", method.name.c_str(), method.how.c_str(),
           method.exact ? "an exact method" : "a heuristic", hunt.seed,
           kept.empty() ? "" : (", holding " + kept + " of the given instance").c_str());
    char timeText[64] = "";
    if (run.showTimes) {
        snprintf(timeText, sizeof timeText, " in %.1f s", took);
    }
    if (!find.found && hunt.shrink) {
        printf("the instance given does not make %s miss: nothing to shrink\n",
               method.name.c_str());
        checkOutput();
        return ALL_AGREE;
    }
    if (!find.found) {
        printf("no instance found%s: tried %s (%s)%s\n", timeText,
               counted(find.tally.total, "instance", "instances").c_str(),
               find.tally.total == 0 ? "none" : find.tally.text().c_str(),
               method.exact ? "; the method agrees with the reference on all of them" : "");
        checkOutput();
        return ALL_AGREE;
    }
    printf("found%s after %s (%s), %s\n", timeText,
           counted(find.tally.total, "instance", "instances").c_str(), find.tally.text().c_str(),
           howFound(find, hunt.shrink).c_str());
    printf("\nthe instance (./compare %s FILE reads it):\n%s%s\n", problem.name, find.text.c_str(),
           !find.text.empty() && find.text.back() == '\n' ? "" : "\n(no line end)\n");
    if (!hunt.save.empty()) {
        writeFile(hunt.save, find.text);
        printf("saved in %s\n\n", hunt.save.c_str());
    }
    checkOutput();
    return printFindTable(space, find, k, run);
}

}  // namespace

int runHunt(const Tool& tool, const Subject& given, const HuntOptions& hunt,
            const RunOptions& run) {
    killChildOnSignals();
    checkParts(tool.problem, hunt.keep);
    std::vector<Method> methods = exampleMethods(tool);
    std::vector<size_t> chosen = chosenMethods(methods, hunt);
    std::unique_ptr<HuntSpace> space = given.huntSpace(hunt.keep);
    int status = ALL_AGREE;
    double budget = hunt.budget / static_cast<double>(chosen.size());
    for (size_t n = 0; n < chosen.size(); n++) {
        size_t k = chosen[n];
        const Method& method = methods[k];
        std::string label = method.name + " (" + method.how + ")";
        using Clock = std::chrono::steady_clock;
        Clock::time_point start = Clock::now();
        Find find = huntMethod(*space, k, label, hunt, run.timeout, budget);
        double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (n > 0) {
            printf("\n\n");
        }
        int found = reportFind(tool.problem, *space, method, k, find, took, hunt, run);
        status = found > status ? found : status;
    }
    return status;
}

}  // namespace compare

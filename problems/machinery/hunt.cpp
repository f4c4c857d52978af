// ./compare PROBLEM --hunt [METHOD] (hunt.h).

#include "machinery/hunt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "machinery/child.h"
#include "machinery/failure.h"
#include "machinery/hunt_document.h"
#include "machinery/hunt_search.h"
#include "machinery/hunt_space.h"
#include "machinery/method.h"
#include "machinery/method_child.h"
#include "machinery/processes.h"
#include "machinery/reader.h"
#include "machinery/row.h"
#include "machinery/run.h"
#include "machinery/status.h"
#include "machinery/table.h"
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
std::vector<Method> exampleMethods(const Tool& tool, const LearnerPrograms& learners) {
    Reader reader;
    reader.text = tool.problem.example;
    restart(reader);
    std::unique_ptr<Subject> example = tool.subject(learners);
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
    if (hunt.json && chosen.size() > 1) {
        refuseCommandLine(
            "--trace-format json writes one find and its trace: name one method after --hunt "
            "(its row number tells apart methods of the same name)");
    }
    return chosen;
}

// A --save path that cannot be written is refused before the hunt, not
// after it, as --html's is.
void checkSavePath(const std::string& path) {
    std::string reason = path.empty() ? "" : cannotWrite(path);
    if (!reason.empty()) {
        fprintf(stderr, "%s: --save %s: cannot write the instance: %s\n", toolName().c_str(),
                path.c_str(), reason.c_str());
        exit(BAD_INSTANCE);
    }
}

void writeFile(const std::string& path, const std::string& text) {
    std::string reason = replaceFile(path, text);
    if (!reason.empty()) {
        toolFailure("cannot write the instance to " + path + ": " + reason);
    }
}

// What the enumeration searched whole, in the plan's words: "every
// instance of n + m up to 8 (n values, the largest number m)".
std::string enumeratedText(const HuntSpace& space, const Find& find) {
    std::string covered = space.covered(find.levels);
    if (covered.empty()) {
        covered = find.levels == 0 ? "not one level of the order"
                                   : "the order's first " + counted(find.levels, "level", "levels");
    }
    return find.everyLevel ? covered + ", all that the enumeration holds" : covered;
}

// How far the order was searched, for a hunt that found nothing.
std::string searchedText(const HuntSpace& space, const Find& find) {
    std::string random = find.randomTried > 0
                             ? ", then " + counted(find.randomTried, "random one", "random ones")
                             : "";
    return "searched " + enumeratedText(space, find) + random;
}

// How the find came about, for its line. Only a find of the enumeration,
// with every instance before it in the order tried, is the smallest of
// the order; a random find shrunk is a local minimum, no more.
std::string howFound(const HuntSpace& space, const Find& find, bool shrinking) {
    std::string shrunk = ", shrunk in " + counted(find.shrinkSteps, "step", "steps");
    std::string how;
    if (!find.minimal) {
        how = shrunk + " before the budget ended: it may not be minimal";
    } else if (!find.random && find.shrinkSteps == 0) {
        how = " (no instance before it in that order misses: the smallest of the order)";
    } else {
        how = shrunk + ": no single shrinking step gives one that still misses";
    }
    if (find.random && !shrinking) {
        how += "; it may not be the smallest: the enumeration before it searched " +
               enumeratedText(space, find);
    }
    return (shrinking     ? "the instance given"
            : find.random ? "a random one"
                          : "by the enumeration in order of size") +
           how;
}

// How far method k is from the reference on the find, as its row says.
std::string distanceOf(const Methods& methods, size_t k, const RunOptions& run) {
    Ending ending = runInChild(methods.list[k], ChildPlan(), run.timeout);
    return ending.kind == Ending::Finished && ending.outcome.size() == OUTCOME_FIELDS
               ? verdictCell(ending.outcome[1])
               : endingText(ending, run.timeout);
}

// The find's table, as ./compare PROBLEM FILE prints it, then how far
// method k is from the reference there; as JSON, the table's document of
// the find with the hunt's member and the method's trace. Returns the
// table's exit status.
int printFindTable(const HuntSpace& space, const Find& find, size_t k, const RunOptions& run,
                   HuntFacts facts, bool json) {
    Methods methods = space.findMethods();
    facts.distance = distanceOf(methods, k, run);
    if (json) {
        TraceOptions trace;
        trace.trace = true;
        trace.method = std::to_string(k + 1);
        trace.json = true;
        trace.mode = "hunt";
        trace.members = huntMember(facts);
        return runTable(methods, space.findTracers(), find.text, run, trace);
    }
    int status = runTable(methods, {}, find.text, run, TraceOptions());
    printf("\nhow far %s is from the reference: %s\n", methods.list[k].name.c_str(),
           facts.distance.c_str());
    checkOutput();
    return status;
}

// The report of a hunt that found nothing: its line, or the document.
int reportNothing(const std::string& heading, HuntFacts& facts, const std::string& result,
                  int status, bool json, bool showTimes) {
    facts.result = result;
    if (json) {
        fputs(emptyHuntDocument(heading, facts, status, showTimes).c_str(), stdout);
    } else {
        printf("%s\n%s\n", heading.c_str(), result.c_str());
    }
    checkOutput();
    return status;
}

// What the hunt of one method found, as text or as one JSON document;
// returns its exit status.
int reportFind(const Problem& problem, const HuntSpace& space, const Method& method, size_t k,
               const Find& find, const HuntOptions& hunt, const RunOptions& run, bool json) {
    std::string kept;
    for (const std::string& part : hunt.keep) {
        addName(kept, part);
    }
    HuntFacts facts;
    facts.method = method.name;
    facts.how = method.how;
    facts.row = k;
    facts.exact = method.exact;
    facts.seed = hunt.seed;
    facts.held = hunt.keep;
    facts.found = find.found;
    std::string heading = "hunt: " + method.name + " (" + method.how + "), " +
                          (method.exact ? "an exact method" : "a heuristic") + ", seed " +
                          std::to_string(hunt.seed) +
                          (kept.empty() ? "" : ", holding " + kept + " of the given instance");
    char timeText[64] = "";
    if (run.showTimes) {
        snprintf(timeText, sizeof timeText, " in %.1f s", find.seconds);
    }
    if (!find.found && find.tally.total == 0) {
        return reportNothing(heading, facts,
                             "no instance tried" + std::string(timeText) +
                                 ": the budget ended before the first one ran; give a larger "
                                 "--budget",
                             OUT_OF_TIME, json, run.showTimes);
    }
    if (!find.found && hunt.shrink) {
        return reportNothing(
            heading, facts,
            "the instance given does not make " + method.name + " miss: nothing to shrink",
            ALL_AGREE, json, run.showTimes);
    }
    std::string tried =
        counted(find.tally.total, "instance", "instances") + " (" + find.tally.text() + ")";
    if (!find.found) {
        return reportNothing(
            heading, facts,
            "no instance found" + std::string(timeText) + ": tried " + tried + "; " +
                searchedText(space, find) +
                (method.exact ? "; the method agrees with the reference on all of them" : ""),
            ALL_AGREE, json, run.showTimes);
    }
    facts.result = "found" + std::string(timeText) + " after " + tried + ", " +
                   howFound(space, find, hunt.shrink);
    if (!json) {
        printf("%s\n%s\n", heading.c_str(), facts.result.c_str());
        printf("\nthe instance (./compare %s FILE reads it):\n%s%s\n", problem.name,
               find.text.c_str(),
               !find.text.empty() && find.text.back() == '\n' ? "" : "\n(no line end)\n");
    }
    if (!hunt.save.empty()) {
        writeFile(hunt.save, find.text);
        if (!json) {
            printf("saved in %s\n\n", hunt.save.c_str());
        }
    }
    checkOutput();
    return printFindTable(space, find, k, run, facts, json);
}

}  // namespace

int runHunt(const Tool& tool, const Subject& given, const HuntOptions& hunt, const RunOptions& run,
            const LearnerPrograms& learners) {
    killChildOnSignals();
    checkParts(tool.problem, hunt.keep);
    checkSavePath(hunt.save);
    std::vector<Method> methods = exampleMethods(tool, learners);
    std::vector<size_t> chosen = chosenMethods(methods, hunt);
    std::unique_ptr<HuntSpace> space = given.huntSpace(hunt.keep);
    int status = ALL_AGREE;
    for (size_t n = 0; n < chosen.size(); n++) {
        size_t k = chosen[n];
        const Method& method = methods[k];
        std::string label = method.name + " (" + method.how + ")";
        // Each method gets the whole budget.
        Find find = huntMethod(*space, k, label, hunt, run.timeout, hunt.budget);
        if (n > 0) {
            printf("\n\n");
        }
        int found = reportFind(tool.problem, *space, method, k, find, hunt, run, hunt.json);
        status = found > status ? found : status;
    }
    return status;
}

}  // namespace compare

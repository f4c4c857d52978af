// The hunt as one JSON document (hunt_document.h).

#include "machinery/hunt_document.h"

#include "machinery/document.h"
#include "machinery/failure.h"
#include "machinery/json.h"

namespace compare {

// Returns a bare name and value, with no braces around them and no comma after, so it is valid
// JSON only once placed inside an object.
std::string huntMember(const HuntFacts& facts) {
    std::string held;
    for (const std::string& part : facts.held) {
        // The separator goes before each part but the first; with no parts, held stays empty and
        // the array is written as [].
        held += (held.empty() ? "" : ", ") + jsonString(part);
    }
    // An empty distance becomes null, while an empty how or result still goes through jsonString.
    return "\"hunt\": {\"method\": " + jsonString(facts.method) +
           ", \"how\": " + jsonString(facts.how) + ", \"row\": " + std::to_string(facts.row) +
           ", \"exact\": " + (facts.exact ? "true" : "false") +
           ", \"seed\": " + std::to_string(facts.seed) + ", \"held\": [" + held + "]" +
           ", \"found\": " + (facts.found ? "true" : "false") +
           ", \"result\": " + jsonString(facts.result) +
           ", \"distance\": " + (facts.distance.empty() ? "null" : jsonString(facts.distance)) +
           "}";
}

std::string emptyHuntDocument(const std::string& heading, const HuntFacts& facts, int status,
                              bool showTimes) {
    PageRun run;
    run.problem = problemWord();
    run.heading = heading;
    run.showTimes = showTimes;
    // The same text also stands as "result" in the hunt member.
    run.summary = facts.result;
    run.status = status;
    run.mode = "hunt";
    run.members = huntMember(facts);
    return traceDocument(run);
}

}  // namespace compare

// The methods of learners' files (learner.h).

#include "machinery/learner.h"

#include <vector>

#include "machinery/learner_run.h"
#include "machinery/words.h"

namespace compare {

void addLearners(Methods& methods, const LearnerFunction& function,
                 const std::shared_ptr<const LearnerCall>& call, const LearnerPrograms& programs) {
    for (const std::shared_ptr<const LearnerProgram>& program : programs) {
        Method method;
        method.name = program->path;
        method.how = "your " + function.name + "()";
        method.exact = true;
        // Every method added here shares the one call; only the program differs.
        method.learner = std::make_shared<LearnerRun>(LearnerRun{program, call});
        // A run on its own: the program's child, judged here (the hunt
        // checks each miss of its many-call runs so, learner_hunt.h).
        method.run = [program, call]() {
            Ending ending = runLearner(*program, *call, program->timeout, false);
            return learnerOutcome(*program, *call, ending, program->timeout);
        };
        methods.list.push_back(std::move(method));
    }
}

// Goes through the indices in order and reports only the first fault: with count 5, the indices 2,
// 7, 2 give the message for 7, and 2, 2, 7 the one for choosing 2 twice.
std::string wrongIndices(const std::vector<int>& indices, size_t count, const std::string& noun) {
    std::vector<bool> seen(count, false);
    for (int index : indices) {
        std::string named = noun + " " + std::to_string(index) + " (from 0)";
        if (index < 0 || static_cast<size_t>(index) >= count) {
            return "wrong: " + named + " does not exist: there " +
                   (count == 1 ? "is 1 " + noun
                               : "are " + std::to_string(count) + " " + noun + "s");
        }
        // Reached only by an index within 0 to count - 1, which the check above ensures, so it can
        // index seen.
        if (seen[static_cast<size_t>(index)]) {
            return "wrong: " + named + " is chosen twice";
        }
        seen[static_cast<size_t>(index)] = true;
    }
    return "";
}

// The path is cut down by fileName() for the text, while the row's name keeps it as given.
std::string callsOfFile(const LearnerCounts& counts, const std::string& file) {
    return counted(counts.calls, "call", "calls") + " of " + fileName(file) + "'s functions";
}

}  // namespace compare

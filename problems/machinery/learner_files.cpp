// The files carried in the tool for a learner's file (learner_files.h).

#include "machinery/learner_files.h"

#include "compare_learner_files.h"

namespace compare {

namespace {

// Serves the files embedded in the tool as strings, split by name: those under the starter prefix
// are looked up one at a time by problem, the rest are handed out together as driver sources. The
// byte count is passed explicitly, so the text needs no terminator.
std::string textOf(const learner_files::File& file) {
    return std::string(reinterpret_cast<const char*>(file.bytes), file.size);
}

const std::string STARTERS = "templates/";

}  // namespace

std::vector<LearnerSource> driverSources() {
    std::vector<LearnerSource> sources;
    for (const learner_files::File& file : learner_files::files) {
        std::string name = file.name;
        if (name.compare(0, STARTERS.size(), STARTERS) != 0) {
            sources.push_back({name, textOf(file)});
        }
    }
    return sources;
}

std::string starterFile(const std::string& problem) {
    for (const learner_files::File& file : learner_files::files) {
        // Problem "x" matches only the exact name "templates/x.cpp".
        if (file.name == STARTERS + problem + ".cpp") {
            return textOf(file);
        }
    }
    return "";
}

}  // namespace compare

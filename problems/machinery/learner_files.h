// The files a learner's file is compiled with, and the starter files of
// --with-template, carried in the tool (learner/files.cmake lists them), so
// that a learner's file compiles at run time from the tool alone: nothing
// of the project's build runs for it.

#pragma once

#include <string>
#include <vector>

namespace compare {

struct LearnerSource {
    std::string name;  // its path in the driver's tree: "learner/driver.cpp"
    std::string text;
};

// The driver's sources: every file but the starter files.
std::vector<LearnerSource> driverSources();

// The starter file of problem's learner's function; empty when it has none.
std::string starterFile(const std::string& problem);

}  // namespace compare

// The steps that compile and link a learner's programs (learner_build.h),
// shared by the builds made on every run and by the trace build, which is
// made only when a learner's file is traced (learner_trace_build.h).

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "machinery/commands.h"

namespace compare {

namespace learner_build {

// A compile or link whose output goes to a temporary name, published when
// it succeeds.
struct BuildStep {
    Command command;
    std::string output;
    std::string temporary;
};

// The lines of nm's listing as (address, type, name).
struct Symbol {
    std::string address;
    char type;
    std::string name;
};

// The compiler and the flags the course's programs were built with.
std::vector<std::string> compileWords();

// The words of flags, split at its spaces.
std::vector<std::string> wordsOf(const std::string& flags);

// A step that runs words with "-o" and a temporary name beside output.
std::unique_ptr<BuildStep> step(std::vector<std::string> words, const std::string& output);

// Runs the steps, several at once, and publishes the outputs of those that
// succeeded.
void runSteps(const std::vector<std::unique_ptr<BuildStep>>& steps);

// The driver's objects, compiled once for each cache, and their folder.
std::vector<std::string> driverObjects(const std::vector<std::string>& compile,
                                       std::string& folder);

// The objects of one build: the driver's, with the variant of that build
// ("variant_plain", "variant_counting", "variant_sanitized") and what it
// alone needs.
std::vector<std::string> objectsOf(const std::vector<std::string>& all, const std::string& variant);

std::vector<Symbol> symbolsOf(const std::string& listing);

// The functions a learner's object defines in its code, as the program
// holds them, from nm's listings of both: its T and t symbols, not the
// inline functions and templates it instantiates, which are the library's
// as often as its own, nor the library's templates it instantiates with a
// type of its own, by their names without the suffixes of the parts the
// optimiser splits off or specialises.
std::vector<Symbol> definedFunctions(const std::string& object, const std::string& program);

}  // namespace learner_build

}  // namespace compare

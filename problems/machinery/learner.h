// A learner's own method (--with FILE): what the library knows of the
// function a problem asks a learner to write, of one call of it on an
// instance, and of a learner's file compiled into a program.
//
// A problem says what its learner's function is (yours.h makes these from
// the function's C++ type): the signature ./compare PROBLEM --help shows,
// the main of the program that calls it (learner/driver.h), and for each
// instance the call's arguments in bytes and the problem's judge of what
// the function gives back. The learner's file is compiled with that main
// (learner_build.h) and runs as a program of its own, a child process of
// the tool (learner_child.h); the answer comes back in bytes and the tool
// judges it with the problem's own reference and verdicts.

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machinery/method.h"

namespace compare {

// The function a problem asks for.
struct LearnerFunction {
    std::string name;        // "knapsack"
    std::string signature;   // "int knapsack(const std::vector<int>& weights, ...)"
    std::string what;        // what it is to give, for --help
    std::string pointer;     // its pointer type, "int (*)(const std::vector<int>&, ...)"
    std::string driverMain;  // the main of the learner's program
    std::vector<std::string> parameters;  // the parameters' names, in order
};

// What the counting build of a learner's program counted in one call.
struct LearnerCounts {
    long long calls = -1;        // of the functions defined in the file; -1: not counted
    long long deepest = 0;       // the most of them open at once
    long long comparisons = -1;  // of lifted values; -1: not counted
};

// One call of the learner's function on an instance, and its judge.
struct LearnerCall {
    std::string arguments;  // in bytes (learner_values.h)
    // The counting run's arguments, where they differ (values lifted above
    // every index, so that their comparisons can be counted), and the floor
    // of the lifted values (0: none).
    std::string lifted;
    int floor = 0;
    int stackKiB = 0;  // the stack the function runs with; 0: the tool's
    // The outcome of the answer's bytes (never a failure of the tool: an
    // answer that cannot be read is a wrong one).
    std::function<Outcome(const std::string& answer)> judge;
    // A counting run's answer on the lifted arguments, as the plain run
    // would give it on the arguments; none: the same bytes.
    std::function<std::string(const std::string& answer)> unlift;
    // The work figure from the counts; file names the learner's file. None:
    // the calls of the file's functions.
    std::function<std::string(const LearnerCounts& counts, const std::string& file)> work;
    // What the answer's bytes hold of the values the function returned, as
    // its trace writes them (learner_shown.h): one for a call, one for each
    // call of a function called once for each element of a list, none for
    // a void function or bytes that cannot be read.
    std::function<std::vector<std::string>(const std::string& answer)> returned;
};

// A learner's file, compiled.
struct LearnerProgram {
    std::string path;       // as given on the command line: the row's name
    std::string absolute;   // its absolute path, as the compiler and the debugger name it
    std::string plain;      // the program, optimised as the course's programs are
    std::string counting;   // the counting build, or empty when not built
    std::string functions;  // the counting build's list of the file's functions
    // The sanitized build (--sanitize), or empty when the rows run the
    // plain one; the names of the function's parameters, for its reports.
    std::string sanitized;
    std::vector<std::string> parameters;
    long long memoryMiB = 0;
    double timeout = 5;  // the processor time of one call, in seconds
};

using LearnerPrograms = std::vector<std::shared_ptr<const LearnerProgram>>;

// What a method of a learner's file holds: the program and the call.
struct LearnerRun {
    std::shared_ptr<const LearnerProgram> program;
    std::shared_ptr<const LearnerCall> call;
};

// The methods of the learners' files on one instance, added after the
// course's: each named after its file, judged as an exact method.
void addLearners(Methods& methods, const LearnerFunction& function,
                 const std::shared_ptr<const LearnerCall>& call, const LearnerPrograms& programs);

// What is wrong with the indices a learner's function chose among count
// things called noun ("item"): one out of range or chosen twice, in the
// row's words ("wrong: item 7 (from 0) does not exist: there are 5
// items"); "" when nothing is.
std::string wrongIndices(const std::vector<int>& indices, size_t count, const std::string& noun);

// The work figure of a learner's row where the problem has none of its
// own: "N calls of mine.cpp's functions".
std::string callsOfFile(const LearnerCounts& counts, const std::string& file);

}  // namespace compare

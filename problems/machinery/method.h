// A method of a problem and what one run of it found: the answer, how it
// compares with the reference, and a work figure.
//
// Method: a problem lists its methods for an instance, each a function
// that runs one program's own functions from a fresh start on it. The list
// may keep the instance by reference (it outlives the list) but copies
// anything else its runs use: the problem's function that makes the list
// has returned before they run.
//
// Cost: nothing beyond the method's own.

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace compare {

struct LearnerRun;

struct Outcome {
    std::string answer;   // what the method found, in a few words
    std::string verdict;  // how that compares with the reference
    // False when the method missed the reference: a failure for an exact
    // method; for a heuristic (falling short) no failure, but what a hunt
    // looks for.
    bool agrees = true;
    std::string work;  // a work figure such as "27 calls", or empty
};

struct Method {
    std::string name;    // the program whose functions run, e.g. "knapsack_backtrack"
    std::string how;     // the method in a few words
    bool exact = true;   // an exact method must agree with the reference
    std::string notRun;  // when not empty: why the method is not run on this instance
    // Runs the method once from a fresh start. The program's own printing
    // goes to a temporary file, which printed() reads back.
    std::function<Outcome()> run;
    // A learner's file (learner.h) in place of run: its own program runs
    // the call, and the problem's judge turns its answer into the outcome.
    std::shared_ptr<const LearnerRun> learner = nullptr;
};

// The methods of one instance, under the table's heading (which names the
// instance and the reference).
struct Methods {
    std::string heading;
    std::vector<Method> list;
};

// Whether the words of a run are shown: the hunt's child needs of a
// candidate only whether its method agrees, so there a problem may leave
// out the heading and an outcome's answer, work and (when it agrees)
// verdict, which it would otherwise write for every candidate and never
// show. True unless this process said otherwise.
bool wordsShown();
void showWords(bool shown);

// What the current method has printed so far, in its first run: the
// child's standard output is a temporary file.
std::string printed();

// The methods that an option names by name or by row number (from 1), in
// their order (a learner's file also by its file's name without its
// folder); every method when name is empty; none when it names none.
std::vector<size_t> methodsNamed(const std::vector<Method>& methods, const std::string& name);

// The name of the file at path, without its folder.
std::string fileName(const std::string& path);

// How many times line occurs in text.
int countOf(const std::string& text, const std::string& line);

}  // namespace compare

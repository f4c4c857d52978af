// What the library knows of a problem: its words (problem_text.h), which
// build runs, and its own functions over its instance type, behind an
// interface of no type (Subject), which problem.h makes from the problem's
// file. runTool is a tool's whole run, as the library's main calls it.

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machinery/learner.h"
#include "machinery/options.h"
#include "machinery/problem_text.h"

namespace compare {

class GrowthSpace;
class HuntSpace;
struct Methods;
struct Reader;
struct Tracer;

// One instance of the problem and the problem's functions over it.
class Subject {
   public:
    virtual ~Subject() = default;
    // Reads the instance with the problem's reader; false with
    // reader.error set when it is refused.
    virtual bool read(Reader& reader) = 0;
    // The methods of the instance, under the table's heading.
    virtual Methods methods() const = 0;
    // The tracers of the instance's methods; none for a problem that
    // traces nothing.
    virtual std::vector<Tracer> tracers() const = 0;
    // The hunt's candidates, with keep held of this instance; null for a
    // problem without a hunt.
    virtual std::unique_ptr<HuntSpace> huntSpace(const std::vector<std::string>& keep) const = 0;
};

struct Tool {
    Problem problem;
    Build build = Build::Plain;
    bool hunts = false;  // the problem has a hunt
    // The learner's function of --with; none where the problem has none.
    std::shared_ptr<const LearnerFunction> yours;
    // A subject whose instance is not read yet; its methods are followed
    // by those of the learners' files.
    std::function<std::unique_ptr<Subject>(const LearnerPrograms& learners)> subject;
    // The problem's growth (--growth), or empty when it has none.
    std::function<std::unique_ptr<GrowthSpace>()> growth;
};

// The tool's whole run: the command line, the instance, then the table (and
// its traces), the hunt or the growth; in the counting and trace builds,
// one method for the plain build. Returns the exit status.
int runTool(const Tool& tool, int argc, char** argv);

// The problem's tool, made by the problem's own file (problem.h).
Tool tool();

}  // namespace compare

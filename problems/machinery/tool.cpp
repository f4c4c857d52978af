// A tool's whole run (tool.h).

#include "machinery/tool.h"

#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "machinery/child.h"
#include "machinery/command_line.h"
#include "machinery/failure.h"
#include "machinery/growth.h"
#include "machinery/growth_space.h"
#include "machinery/hunt.h"
#include "machinery/instance_text.h"
#include "machinery/method.h"
#include "machinery/reader.h"
#include "machinery/run.h"
#include "machinery/tracer.h"

namespace compare {

namespace {

// Reads the instance that choice names into subject, or refuses it with
// the problem the reader found first (exit status 2).
InstanceText readInto(Subject& subject, const Problem& problem, const InstanceChoice& choice,
                      bool prompt) {
    InstanceText instance = readInstanceText(problem, choice, prompt);
    Reader reader;
    reader.text = instance.text;
    restart(reader);
    if (!subject.read(reader)) {
        refuse(instance.source, reader.error);
    }
    return instance;
}

// In the counting or trace build: runs method k of the instance on
// standard input for the plain build (or the debugger).
[[noreturn]] void workOf(const Tool& tool, const CommandLine& line) {
    std::unique_ptr<Subject> subject = tool.subject();
    readInto(*subject, tool.problem, line.instance, false);
    Methods methods = subject->methods();
    if (static_cast<size_t>(line.workOf) >= methods.list.size()) {
        toolFailure("no method " + std::to_string(line.workOf));
    }
    workOfChild(methods.list[static_cast<size_t>(line.workOf)]);
}

}  // namespace

int runTool(const Tool& tool, int argc, char** argv) {
    toolName() = std::string("compare ") + tool.problem.name;
    // A closed standard output would let the tool's own files take its
    // place; the table has nowhere to go.
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        toolFailure("standard output is closed: the table has nowhere to go");
    }
    std::unique_ptr<GrowthSpace> growth = tool.growth ? tool.growth() : nullptr;
    Offers offers;
    offers.hunts = tool.hunts;
    offers.growth = growth != nullptr ? &growth->outline() : nullptr;
    CommandLine line = readCommandLine(tool.problem, offers, tool.build, argc, argv);
    if (line.workOf >= 0) {
        workOf(tool, line);
    }
    if (line.growth.growth) {
        return runGrowth(tool, *growth, line.growth, line.run);
    }
    std::unique_ptr<Subject> subject = tool.subject();
    if (line.hunt.hunt) {
        if (line.hunt.readsInstance()) {
            readInto(*subject, tool.problem, line.instance, true);
        }
        return runHunt(tool, *subject, line.hunt, line.run);
    }
    InstanceText instance = readInto(*subject, tool.problem, line.instance, true);
    std::vector<Tracer> tracers;
    if (line.trace.traced()) {
        tracers = subject->tracers();
    }
    return runTable(subject->methods(), tracers, instance.text, line.run, line.trace);
}

}  // namespace compare

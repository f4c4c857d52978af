// A tool's whole run (tool.h).

#include "machinery/tool.h"

#include <cstdio>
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
#include "machinery/learner_build.h"
#include "machinery/learner_files.h"
#include "machinery/method.h"
#include "machinery/reader.h"
#include "machinery/run.h"
#include "machinery/tracer.h"
#include "machinery/write_file.h"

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
    // Made without learners' programs. Their methods come after the problem's own, so an index
    // below the number of the problem's own methods names the same method as in a subject that has
    // them.
    std::unique_ptr<Subject> subject = tool.subject({});
    readInto(*subject, tool.problem, line.instance, false);
    Methods methods = subject->methods();
    // runTool comes here only with workOf at 0 or more, so the cast cannot wrap a negative index
    // into a huge one.
    if (static_cast<size_t>(line.workOf) >= methods.list.size()) {
        toolFailure("no method " + std::to_string(line.workOf));
    }
    workOfChild(methods.list[static_cast<size_t>(line.workOf)]);
}

// --with-template FILE: the starter file of the problem's function.
int writeStarter(const Tool& tool, const std::string& path) {
    // An empty starter stands for both refusals: the problem has no function for the learner, or
    // starterFile gave no text for it.
    std::string starter = tool.yours ? starterFile(tool.problem.name) : "";
    if (starter.empty()) {
        refuseCommandLine("--with-template: " + std::string(tool.problem.name) +
                          " has no function of your own to write");
    }
    // Tested before anything is written, so a learner's existing work is left as it was.
    if (access(path.c_str(), F_OK) == 0) {
        refuseCommandLine(
            "--with-template " + path +
            ": the file exists; give the name of a new file, so that no work is lost");
    }
    // replaceFile reports failure as text; an empty string means the file was written.
    std::string failed = replaceFile(path, starter);
    if (!failed.empty()) {
        refuseCommandLine("--with-template " + path + ": " + failed);
    }
    printf("wrote %s: write your %s() in it, then run ./compare %s FILE --with %s\n", path.c_str(),
           tool.yours->name.c_str(), tool.problem.name, path.c_str());
    return 0;
}

}  // namespace

int runTool(const Tool& tool, int argc, char** argv) {
    toolName() = std::string("compare ") + tool.problem.name;
    // A closed standard output would let the tool's own files take its
    // place; the table has nowhere to go.
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        toolFailure("standard output is closed: the table has nowhere to go");
    }
    // Made before the command line is read, because its outline is among the offers the options
    // are read against. It must outlive offers, which keeps a plain pointer to that outline.
    std::unique_ptr<GrowthSpace> growth = tool.growth ? tool.growth() : nullptr;
    Offers offers;
    offers.hunts = tool.hunts;
    offers.growth = growth != nullptr ? &growth->outline() : nullptr;
    offers.yours = tool.yours.get();
    CommandLine line = readCommandLine(tool.problem, offers, tool.build, argc, argv);
    // Comes before the other modes, and workOf does not return: a run for one method never reaches
    // the table, the hunt or the growth.
    if (line.workOf >= 0) {
        workOf(tool, line);
    }
    if (!line.learners.starter.empty()) {
        return writeStarter(tool, line.learners.starter);
    }
    // Must come before buildLearners, which dereferences tool.yours. It also stands before the
    // growth branch, so --with is refused there too for such a problem.
    if (!line.learners.files.empty() && !tool.yours) {
        refuseCommandLine("--with: " + std::string(tool.problem.name) +
                          " has no function of your own to run");
    }
    // Growth needs neither the instance nor the learners' programs, so it returns before either is
    // read or built. Dereferencing growth relies on the option being accepted only when an outline
    // was offered.
    if (line.growth.growth) {
        return runGrowth(tool, *growth, line.growth, line.run);
    }
    LearnerPrograms learners;
    if (!line.learners.files.empty()) {
        learners = buildLearners(*tool.yours, line.learners, line.run.timeout);
    }
    // With no --with files, learners is still empty and the subject has the problem's own methods
    // alone.
    std::unique_ptr<Subject> subject = tool.subject(learners);
    if (line.hunt.hunt) {
        // A hunt reads an instance only when its options call for one; otherwise the subject goes
        // to runHunt unread.
        if (line.hunt.readsInstance()) {
            readInto(*subject, tool.problem, line.instance, true);
        }
        return runHunt(tool, *subject, line.hunt, line.run, learners);
    }
    InstanceText instance = readInto(*subject, tool.problem, line.instance, true);
    std::vector<Tracer> tracers;
    // Left empty when no trace was asked for, so runTable gets no tracers.
    if (line.trace.traced()) {
        tracers = subject->tracers();
    }
    return runTable(subject->methods(), tracers, instance.text, line.run, line.trace);
}

}  // namespace compare

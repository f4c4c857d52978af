// The trace build of a learner's file (learner_trace_build.h).

#include "machinery/learner_trace_build.h"

#include "machinery/commands.h"
#include "machinery/learner_build_steps.h"
#include "machinery/learner_cache.h"
#include "machinery/method.h"

namespace compare {

namespace {

// The first line of a tool's messages, or what failed.
std::string compilerLine(const Command& command, const std::string& what) {
    std::string text = command.output.substr(0, command.output.find('\n'));
    return text.empty() ? what : what + ": " + text;
}

// The addresses of the file's functions in the program, from nm's
// listings of the file's object and of the program.
std::vector<std::string> functionsOf(const std::string& object, const std::string& program) {
    std::vector<std::string> addresses;
    for (const learner_build::Symbol& symbol : learner_build::definedFunctions(object, program)) {
        addresses.push_back("0x" + symbol.address);
    }
    return addresses;
}

}  // namespace

LearnerTraceBuild learnerTraceBuild(const LearnerProgram& program) {
    using learner_build::BuildStep;
    LearnerTraceBuild made;
    const std::string& key = program.plain;
    std::string object = key + ".trace.o";
    std::string linked = key + ".trace";
    std::vector<std::string> compile = learner_build::compileWords();
    if (!exists(linked)) {
        std::string folder;
        std::vector<std::string> all = learner_build::driverObjects(compile, folder);
        std::vector<std::string> words = compile;
        // clang leaves out of the debugging information the library's types
        // it expects another file to describe: the vectors' members among them.
        if (fileName(compile.front()).find("clang") != std::string::npos) {
            words.push_back("-fstandalone-debug");
        }
        words.insert(words.end(), {"-O0", "-g", "-fno-omit-frame-pointer", "-fno-inline", "-w",
                                   "-DCOMPARE_TRACE_BUILD", "-Dmain=compare_learner_own_main", "-c",
                                   program.path});
        std::vector<std::unique_ptr<BuildStep>> steps;
        steps.push_back(learner_build::step(words, object));
        learner_build::runSteps(steps);
        if (steps[0]->command.status != 0) {
            made.error = compilerLine(steps[0]->command, "its file does not compile unoptimised");
            return made;
        }
        words = compile;
        words.insert(words.end(), {key + ".main.o", object, key + ".check.o"});
        std::vector<std::string> objects = learner_build::objectsOf(all, "variant_plain");
        words.insert(words.end(), objects.begin(), objects.end());
        words.push_back("-no-pie");
        steps.clear();
        steps.push_back(learner_build::step(words, linked));
        learner_build::runSteps(steps);
        if (steps[0]->command.status != 0) {
            made.error = compilerLine(steps[0]->command, "its trace build does not link");
            return made;
        }
    }
    // The functions the counting build counts, by their names in its
    // object, where it has one.
    std::string counted = key + ".counting.o";
    Command objectSymbols;
    objectSymbols.words = {"nm", "--defined-only", exists(counted) ? counted : object};
    Command programSymbols;
    programSymbols.words = {"nm", "--defined-only", linked};
    runCommands({&objectSymbols, &programSymbols}, 2);
    if (objectSymbols.status != 0 || programSymbols.status != 0) {
        made.error = "nm cannot list the functions of its trace build";
        return made;
    }
    made.functions = functionsOf(objectSymbols.output, programSymbols.output);
    for (const learner_build::Symbol& symbol : learner_build::symbolsOf(programSymbols.output)) {
        if (symbol.name == "_ZN14compare_driver13startCountingEi") {
            made.start = "0x" + symbol.address;
        } else if (symbol.name == "_ZN14compare_driver12stopCountingEv") {
            made.stop = "0x" + symbol.address;
        }
    }
    if (made.start.empty() || made.stop.empty()) {
        made.error = "its trace build has no driver's start and stop of the call";
        return made;
    }
    made.program = linked;
    return made;
}

}  // namespace compare

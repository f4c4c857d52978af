// Compiling a learner's file into its program (learner_build.h).

#include "machinery/learner_build.h"
#include "machinery/learner_build_steps.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "compare_learner_toolchain.h"
#include "machinery/commands.h"
#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/learner_cache.h"
#include "machinery/learner_files.h"
#include "machinery/status.h"
#include "machinery/words.h"

namespace compare {

namespace learner_build {

// The words of flags, split at its spaces.
std::vector<std::string> wordsOf(const std::string& flags) {
    std::vector<std::string> words;
    for (std::string& word : piecesOf(flags, ' ')) {
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

// The compiler and the flags the course's programs were built with.
std::vector<std::string> compileWords() {
    std::vector<std::string> words = {COMPARE_LEARNER_COMPILER, "-std=c++17"};
    for (const std::string& flag : wordsOf(COMPARE_LEARNER_FLAGS)) {
        words.push_back(flag);
    }
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word + '\n';
    }
    return text;
}

bool readFile(const std::string& path, std::string& text) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool read = readWhole(fd, text);
    close(fd);
    return read;
}

// Writes text to path, beside it first; an existing file is left as it is
// (an entry's name says what it holds).
void writeEntry(const std::string& path, const std::string& text) {
    if (exists(path)) {
        return;
    }
    std::string temporary = temporaryBeside(path);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && writeAll(fd, text.data(), text.size());
    if (fd >= 0) {
        written = close(fd) == 0 && written;
    }
    if (!written || !publish(temporary, path)) {
        unlink(temporary.c_str());
        toolFailure("cannot write " + path + ": " + strerror(errno));
    }
}

std::unique_ptr<BuildStep> step(std::vector<std::string> words, const std::string& output) {
    auto made = std::make_unique<BuildStep>();
    made->output = output;
    made->temporary = temporaryBeside(output);
    words.push_back("-o");
    words.push_back(made->temporary);
    made->command.words = std::move(words);
    return made;
}

void runSteps(const std::vector<std::unique_ptr<BuildStep>>& steps) {
    std::vector<Command*> commands;
    commands.reserve(steps.size());
    for (const std::unique_ptr<BuildStep>& one : steps) {
        commands.push_back(&one->command);
    }
    runCommands(commands, processors());
    for (const std::unique_ptr<BuildStep>& one : steps) {
        if (one->command.status == 0) {
            publish(one->temporary, one->output);
        } else {
            unlink(one->temporary.c_str());
        }
    }
}

bool isSource(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0;
}

// The driver's sources written out and compiled once for each cache: its
// folder, and the objects of every build (the variants' among them).
std::vector<std::string> driverObjects(const std::vector<std::string>& compile,
                                       std::string& folder) {
    std::vector<LearnerSource> sources = driverSources();
    std::string all = joined(compile);
    for (const LearnerSource& source : sources) {
        all += source.name + '\n' + source.text;
    }
    folder = cacheFolder() + "/driver-" + hashOf(all);
    std::vector<std::unique_ptr<BuildStep>> steps;
    std::vector<std::string> objects;
    for (const LearnerSource& source : sources) {
        std::string path = folder + "/" + source.name;
        size_t slash = path.rfind('/');
        if (!makeFolder(path.substr(0, slash))) {
            toolFailure("cannot make the folder " + path.substr(0, slash) + ": " + strerror(errno));
        }
        removeStale(path.substr(0, slash));
        writeEntry(path, source.text);
    }
    for (const LearnerSource& source : sources) {
        if (!isSource(source.name)) {
            continue;
        }
        std::string object = folder + "/" + source.name + ".o";
        objects.push_back(object);
        if (exists(object)) {
            continue;
        }
        std::vector<std::string> words = compile;
        words.insert(words.end(), {"-iquote" + folder, "-c", folder + "/" + source.name});
        steps.push_back(step(words, object));
    }
    runSteps(steps);
    for (const std::unique_ptr<BuildStep>& one : steps) {
        if (one->command.status != 0) {
            toolFailure("cannot compile the driver of your function (" + one->command.words.back() +
                        "):\n" + one->command.output);
        }
    }
    return objects;
}

// What the compiler said of a learner's file, with the first lines that
// name the tool's own files left out: they only repeat the learner's.
void printMessages(const std::string& messages) {
    if (!messages.empty()) {
        fputs(messages.c_str(), stderr);
        if (messages.back() != '\n') {
            fputc('\n', stderr);
        }
    }
}

// The entries of one learner's file in the cache.
struct Entry {
    std::string given;
    std::string absolute;
    std::string key;
    std::unique_ptr<BuildStep> compile;
    std::unique_ptr<BuildStep> check;
    std::unique_ptr<BuildStep> main;
    std::unique_ptr<BuildStep> link;
};

// The one line of a file that does not define the function.
[[noreturn]] void noFunction(const std::string& file, const LearnerFunction& function) {
    fprintf(stderr, "%s: %s has no function %s: write it with that signature\n", toolName().c_str(),
            file.c_str(), function.signature.c_str());
    exit(BAD_INSTANCE);
}

std::string absolutePath(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) {
        return path;
    }
    return resolved;
}

std::vector<std::string> objectsOf(const std::vector<std::string>& all,
                                   const std::string& variant) {
    std::vector<std::string> chosen;
    for (const std::string& object : all) {
        bool isVariant = object.find("variant_") != std::string::npos;
        bool countingOnly = object.find("compared_values") != std::string::npos;
        if (isVariant ? object.find(variant) != std::string::npos
                      : !countingOnly || variant == "variant_counting") {
            chosen.push_back(object);
        }
    }
    return chosen;
}

std::vector<Symbol> symbolsOf(const std::string& listing) {
    std::vector<Symbol> symbols;
    for (const std::string& line : piecesOf(listing, '\n')) {
        size_t space = line.find(' ');
        if (space != std::string::npos && space + 3 < line.size() && line[space + 2] == ' ') {
            symbols.push_back({line.substr(0, space), line[space + 1], line.substr(space + 3)});
        }
    }
    return symbols;
}

// A function's name without the suffix of a part the optimiser split off
// or specialised (".cold", ".constprop.0", ".isra.0").
std::string unsuffixed(const std::string& name) {
    return name.substr(0, name.find('.'));
}

// Whether a mangled name is of the library's namespaces (std, with its
// abbreviations St, Sa, Sb, Ss, Si, So and Sd, and __gnu_cxx): a template
// of the library instantiated with a type of the learner's file (a lambda
// given to std::sort) is a local function of its object, but its code is
// the library's, which neither the work figure nor the trace counts. A
// local name (Z) is read by the function it is local to.
bool libraryName(const std::string& mangled) {
    if (mangled.rfind("_Z", 0) != 0) {
        return false;
    }
    size_t at = 2;
    while (at < mangled.size() && mangled[at] == 'Z') {
        at++;
    }
    if (at < mangled.size() && mangled[at] == 'N') {
        at++;
        while (at < mangled.size() && std::strchr("rVKRO", mangled[at]) != nullptr) {
            at++;
        }
    }
    std::string rest = mangled.substr(at);
    return (rest.size() >= 2 && rest[0] == 'S' && std::strchr("tabsiod", rest[1]) != nullptr) ||
           rest.rfind("9__gnu_cxx", 0) == 0;
}

std::vector<Symbol> definedFunctions(const std::string& object, const std::string& program) {
    std::vector<std::string> names;
    for (const Symbol& symbol : symbolsOf(object)) {
        if ((symbol.type == 'T' || symbol.type == 't') && !libraryName(symbol.name)) {
            names.push_back(unsuffixed(symbol.name));
        }
    }
    std::vector<Symbol> found;
    for (const Symbol& symbol : symbolsOf(program)) {
        if ((symbol.type == 'T' || symbol.type == 't') &&
            std::find(names.begin(), names.end(), unsuffixed(symbol.name)) != names.end()) {
            found.push_back(symbol);
        }
    }
    return found;
}

// The list the counting build reads (variant.h): the anchor's address in
// the program, then the addresses of the functions the learner's object
// defines in its code.
std::string functionList(const std::string& object, const std::string& program) {
    std::string anchor;
    for (const Symbol& symbol : symbolsOf(program)) {
        if (symbol.name == "compare_driver_anchor") {
            anchor = symbol.address;
        }
    }
    std::string list;
    for (const Symbol& symbol : definedFunctions(object, program)) {
        list += symbol.address + "\n";
    }
    return anchor.empty() ? "" : anchor + "\n" + list;
}

// The counting build of each file that has none yet: the file compiled
// again with the function instrumentation, linked with the counting
// variant, and the list of its functions. A file whose counting build
// cannot be made has none, and its rows no work figure.
void buildCounting(const std::vector<std::string>& keys, const std::vector<std::string>& given,
                   const std::vector<std::string>& compile, const std::vector<std::string>& all) {
    std::vector<std::unique_ptr<BuildStep>> compiles;
    for (size_t k = 0; k < keys.size(); k++) {
        if (!exists(keys[k] + ".functions")) {
            std::vector<std::string> words = compile;
            std::vector<std::string> instrument = wordsOf(COMPARE_LEARNER_INSTRUMENT);
            words.insert(words.end(), instrument.begin(), instrument.end());
            words.insert(words.end(), {"-w", "-Dmain=compare_learner_own_main", "-c", given[k]});
            compiles.push_back(step(words, keys[k] + ".counting.o"));
        }
    }
    runSteps(compiles);
    std::vector<std::unique_ptr<BuildStep>> links;
    std::vector<std::string> objects = objectsOf(all, "variant_counting");
    for (const std::string& key : keys) {
        if (!exists(key + ".functions") && exists(key + ".counting.o")) {
            std::vector<std::string> words = compile;
            words.insert(words.end(), {key + ".main.o", key + ".counting.o", key + ".check.o"});
            words.insert(words.end(), objects.begin(), objects.end());
            links.push_back(step(words, key + ".counting"));
        }
    }
    runSteps(links);
    for (const std::string& key : keys) {
        if (exists(key + ".functions") || !exists(key + ".counting")) {
            continue;
        }
        Command object;
        object.words = {"nm", "--defined-only", key + ".counting.o"};
        Command program;
        program.words = {"nm", "--defined-only", key + ".counting"};
        runCommands({&object, &program}, 2);
        std::string list = object.status == 0 && program.status == 0
                               ? functionList(object.output, program.output)
                               : "";
        if (!list.empty()) {
            writeEntry(key + ".functions", list);
        }
    }
}

// The compile of the sanitized build: the course's, without the library's
// debug mode (whose checks would stop a bad index before the sanitizer
// could say what it is), with AddressSanitizer (and the library's vectors
// annotated for it, so that a read past a vector's size within its
// capacity is seen) and UBSan, each stopping at its first report. UBSan's
// checks of indices and object sizes are left to AddressSanitizer, which
// tells a read from a write and a local array from a block.
std::vector<std::string> sanitizedWords(const std::vector<std::string>& compile) {
    std::vector<std::string> words;
    for (const std::string& word : compile) {
        if (word != "-D_GLIBCXX_DEBUG" && word != "-D_GLIBCXX_ASSERTIONS") {
            words.push_back(word);
        }
    }
    words.insert(words.end(), {"-fsanitize=address,undefined", "-fno-sanitize=bounds,object-size",
                               "-fno-sanitize-recover=all", "-fno-omit-frame-pointer", "-g",
                               "-D_GLIBCXX_SANITIZE_VECTOR"});
    return words;
}

// The sanitized build of each file that has none yet, under a key of its
// own: the file's three units compiled again with the sanitizers, linked
// with the sanitized variant. The learner's file is compiled by its
// absolute path, which its reports' places are matched against; its
// warnings are the plain build's, shown already. Returns the programs.
std::vector<std::string> buildSanitized(const std::vector<std::string>& keys,
                                        const std::vector<std::string>& absolute,
                                        const std::vector<std::string>& compile) {
    std::vector<std::string> words = sanitizedWords(compile);
    std::string driverFolder;
    std::vector<std::string> objects =
        objectsOf(driverObjects(words, driverFolder), "variant_sanitized");
    std::vector<std::string> programs;
    std::vector<std::unique_ptr<BuildStep>> units;
    for (size_t k = 0; k < keys.size(); k++) {
        std::string key = cacheFolder() + "/" + hashOf(joined(words) + joined(objects) + keys[k]);
        programs.push_back(key);
        if (exists(key)) {
            continue;
        }
        std::vector<std::string> unit = words;
        unit.insert(unit.end(), {"-w", "-Dmain=compare_learner_own_main", "-c", absolute[k]});
        units.push_back(step(unit, key + ".o"));
        unit = words;
        unit.insert(unit.end(), {"-c", keys[k] + ".check.cpp"});
        units.push_back(step(unit, key + ".check.o"));
        unit = words;
        unit.insert(unit.end(), {"-iquote" + driverFolder, "-c", keys[k] + ".main.cpp"});
        units.push_back(step(unit, key + ".main.o"));
    }
    runSteps(units);
    for (const std::unique_ptr<BuildStep>& unit : units) {
        if (unit->command.status != 0) {
            const std::vector<std::string>& unitWords = unit->command.words;
            toolFailure("cannot compile the sanitized build of " + unitWords[unitWords.size() - 3] +
                        ":\n" + unit->command.output);
        }
    }
    std::vector<std::unique_ptr<BuildStep>> links;
    for (const std::string& key : programs) {
        if (!exists(key)) {
            std::vector<std::string> link = words;
            link.insert(link.end(), {key + ".main.o", key + ".o", key + ".check.o"});
            link.insert(link.end(), objects.begin(), objects.end());
            links.push_back(step(link, key));
        }
    }
    runSteps(links);
    for (const std::unique_ptr<BuildStep>& link : links) {
        if (link->command.status != 0) {
            toolFailure("cannot link the sanitized build of your file:\n" + link->command.output);
        }
    }
    return programs;
}

}  // namespace learner_build

LearnerPrograms buildLearners(const LearnerFunction& function, const LearnerOptions& options,
                              double timeout) {
    using namespace learner_build;
    LearnerPrograms programs;
    if (options.files.empty()) {
        return programs;
    }
    std::vector<std::string> compile = compileWords();
    std::string driverFolder;
    std::vector<std::string> all = driverObjects(compile, driverFolder);
    std::vector<std::string> objects = objectsOf(all, "variant_plain");
    const std::string& folder = cacheFolder();
    removeStale(folder);
    // The lists of functions a build keeps are part of what a key stands
    // for: LISTS changes when what they hold changes, so that an older
    // cache's lists are not read as this one's.
    constexpr const char* LISTS = "functions of the file, not the library's templates\n";
    std::string base =
        LISTS + joined(compile) + joined(objects) + function.driverMain + function.pointer;
    std::vector<Entry> entries;
    for (const std::string& file : options.files) {
        std::string text;
        if (!readFile(file, text)) {
            fprintf(stderr, "%s: cannot read %s: %s\n", toolName().c_str(), file.c_str(),
                    strerror(errno));
            exit(BAD_INSTANCE);
        }
        Entry entry;
        entry.given = file;
        entry.absolute = absolutePath(file);
        entry.key = folder + "/" + hashOf(base + entry.absolute + '\n' + text);
        entries.push_back(std::move(entry));
    }
    // Each file's three units, compiled together; the main and the check
    // are the tool's, the learner's file is compiled as it is.
    std::vector<std::unique_ptr<BuildStep>> units;
    for (Entry& entry : entries) {
        // Written for every file (the sanitized build compiles them too),
        // and left as they are where they exist.
        writeEntry(entry.key + ".main.cpp", function.driverMain);
        writeEntry(entry.key + ".check.cpp",
                   "// The function ./compare calls, as its signature says.\n"
                   "#include <string>\n#include <vector>\n\n" +
                       function.signature +
                       ";\n\nusing CompareLearnerFunction = " + function.pointer +
                       ";\nCompareLearnerFunction compare_learner_function() {\n    return &" +
                       function.name + ";\n}\n");
        if (exists(entry.key)) {
            continue;
        }
        std::vector<std::string> words = compile;
        words.insert(words.end(),
                     {"-Wall", "-Wextra", "-Dmain=compare_learner_own_main", "-c", entry.given});
        entry.compile = step(words, entry.key + ".o");
        words = compile;
        words.insert(words.end(), {"-c", entry.key + ".check.cpp"});
        entry.check = step(words, entry.key + ".check.o");
        words = compile;
        words.insert(words.end(), {"-iquote" + driverFolder, "-c", entry.key + ".main.cpp"});
        entry.main = step(words, entry.key + ".main.o");
    }
    for (Entry& entry : entries) {
        if (entry.compile) {
            units.push_back(std::move(entry.compile));
            units.push_back(std::move(entry.check));
            units.push_back(std::move(entry.main));
        }
    }
    runSteps(units);
    // The compiler's messages of every file that did not compile, then the
    // end of the run; the warnings of those that did, kept with them.
    bool failed = false;
    for (size_t k = 0; k < units.size(); k += 3) {
        const BuildStep& unit = *units[k];
        if (unit.command.status != 0) {
            printMessages(unit.command.output.empty()
                              ? "cannot run the compiler " + unit.command.words.front()
                              : unit.command.output);
            failed = true;
        } else if (!unit.command.output.empty()) {
            writeEntry(unit.output + ".warnings", unit.command.output);
        }
        if (units[k + 1]->command.status != 0 || units[k + 2]->command.status != 0) {
            toolFailure("cannot compile the driver of your function:\n" +
                        units[k + 1]->command.output + units[k + 2]->command.output);
        }
    }
    if (failed) {
        exit(BAD_INSTANCE);
    }
    std::vector<std::unique_ptr<BuildStep>> links;
    std::vector<size_t> linked;
    for (size_t k = 0; k < entries.size(); k++) {
        const Entry& entry = entries[k];
        if (exists(entry.key)) {
            continue;
        }
        std::vector<std::string> words = compile;
        words.insert(words.end(),
                     {entry.key + ".main.o", entry.key + ".o", entry.key + ".check.o"});
        words.insert(words.end(), objects.begin(), objects.end());
        links.push_back(step(words, entry.key));
        linked.push_back(k);
    }
    runSteps(links);
    for (size_t k = 0; k < links.size(); k++) {
        const Command& link = links[k]->command;
        if (link.status == 0) {
            continue;
        }
        if (link.output.find("compare_learner_function") != std::string::npos ||
            link.output.find(function.name) != std::string::npos) {
            noFunction(entries[linked[k]].given, function);
        }
        toolFailure("cannot link " + entries[linked[k]].given + ":\n" + link.output);
    }
    std::vector<std::string> keys;
    std::vector<std::string> given;
    for (const Entry& entry : entries) {
        keys.push_back(entry.key);
        given.push_back(entry.given);
    }
    buildCounting(keys, given, compile, all);
    std::vector<std::string> sanitized;
    if (options.sanitize) {
        std::vector<std::string> absolute;
        absolute.reserve(entries.size());
        for (const Entry& entry : entries) {
            absolute.push_back(entry.absolute);
        }
        sanitized = buildSanitized(keys, absolute, compile);
    }
    for (size_t k = 0; k < entries.size(); k++) {
        const Entry& entry = entries[k];
        std::string warnings;
        if (readFile(entry.key + ".o.warnings", warnings)) {
            printMessages(warnings);
        }
        auto program = std::make_shared<LearnerProgram>();
        program->path = entry.given;
        program->absolute = entry.absolute;
        program->plain = entry.key;
        if (exists(entry.key + ".functions")) {
            program->counting = entry.key + ".counting";
            program->functions = entry.key + ".functions";
        }
        if (options.sanitize) {
            program->sanitized = sanitized[k];
            program->parameters = function.parameters;
        }
        program->memoryMiB = options.memoryMiB;
        program->timeout = timeout;
        programs.push_back(program);
    }
    return programs;
}

}  // namespace compare

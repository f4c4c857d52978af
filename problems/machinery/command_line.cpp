// The command line (command_line.h).

#include "machinery/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/help.h"

namespace compare {

namespace {

// What an option takes after it.
enum class Takes {
    Nothing,
    Value,       // the next word, whatever it is (its check may refuse it)
    MethodName,  // the next word when it may name a method (methodNameAt)
    Files,       // the next word, and those after it that name C++ sources
};

// Which mode an option belongs to.
enum class Mode {
    Any,       // the table and the hunt
    Table,     // the table of one instance, not the hunt
    Trace,     // a trace: with --trace or --html
    Hunt,      // the hunt
    Learner,   // the table or the hunt, with a learner's file
    Starter,   // --with-template, alone
    Internal,  // between the builds of one tool, in the counting and trace builds only
};

struct Option {
    const char* name;
    Takes takes;
    Mode mode;
    bool repeats;  // may be given more than once
    // Checks the argument (nullptr when none was given) and takes it.
    void (*take)(CommandLine& line, const char* value);
};

// Seconds, more than 0 up to 3600, or the option is refused.
double seconds(const char* option, const char* value) {
    char* end = nullptr;
    double number = value != nullptr ? strtod(value, &end) : 0;
    if (value == nullptr || *end != '\0' || !(number > 0) || number > 3600) {
        refuseCommandLine(std::string(option) + " needs seconds, more than 0 up to 3600");
    }
    return number;
}

// A whole number from min to max, or the option is refused.
long long wholeNumber(const char* option, const char* value, long long min, long long max) {
    char* end = nullptr;
    long long number = value != nullptr ? strtoll(value, &end, 10) : 0;
    if (end == nullptr || *value == '\0' || *end != '\0' || *value == '+' || number < min ||
        number > max) {
        refuseCommandLine(std::string(option) + " needs a whole number from " +
                          std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

// A path, not empty, or the option is refused with message.
std::string path(const char* value, const char* message) {
    if (value == nullptr || *value == '\0') {
        refuseCommandLine(message);
    }
    return value;
}

const Option OPTIONS[] = {
    {"--no-times", Takes::Nothing, Mode::Any, false,
     [](CommandLine& line, const char*) { line.run.showTimes = false; }},
    {"--timeout", Takes::Value, Mode::Any, false,
     [](CommandLine& line, const char* value) { line.run.timeout = seconds("--timeout", value); }},
    {"--trace", Takes::MethodName, Mode::Table, false,
     [](CommandLine& line, const char* value) {
         line.trace.trace = true;
         line.trace.method = value != nullptr ? value : "";
     }},
    {"--trace-limit", Takes::Value, Mode::Trace, false,
     [](CommandLine& line, const char* value) {
         line.trace.limit = static_cast<long>(wholeNumber("--trace-limit", value, 1, 1000000));
     }},
    {"--trace-format", Takes::Value, Mode::Table, false,
     [](CommandLine& line, const char* value) {
         std::string format = value != nullptr ? value : "";
         if (format != "text" && format != "json") {
             refuseCommandLine("--trace-format needs text or json");
         }
         line.trace.json = format == "json";
     }},
    {"--html", Takes::Value, Mode::Table, false,
     [](CommandLine& line, const char* value) {
         line.trace.page = path(value, "--html needs the path of the page to write");
     }},
    {"--format", Takes::Value, Mode::Table, false,
     [](CommandLine& line, const char* value) {
         std::string format = value != nullptr ? value : "";
         if (format != "text" && format != "csv" && format != "json") {
             refuseCommandLine("--format needs text, csv or json");
         }
         line.trace.csv = format == "csv";
         line.trace.json = line.trace.json || format == "json";
     }},
    {"--with", Takes::Files, Mode::Any, true,
     [](CommandLine& line, const char* value) {
         if (value == nullptr || *value == '\0' || *value == '-') {
             refuseCommandLine("--with needs a C++ file with your own function");
         }
         std::string file = value;
         for (const std::string& earlier : line.learners.files) {
             if (earlier == file) {
                 refuseCommandLine("--with " + file + " is given twice: give each file once");
             }
         }
         line.learners.files.push_back(file);
     }},
    {"--memory", Takes::Value, Mode::Learner, false,
     [](CommandLine& line, const char* value) {
         line.learners.memoryMiB = wholeNumber("--memory", value, 64, 1048576);
     }},
    {"--with-template", Takes::Value, Mode::Starter, false,
     [](CommandLine& line, const char* value) {
         line.learners.starter = path(value, "--with-template needs the path of the file to write");
     }},
    {"--hunt", Takes::MethodName, Mode::Hunt, false,
     [](CommandLine& line, const char* value) {
         line.hunt.hunt = true;
         line.hunt.method = value != nullptr ? value : "";
     }},
    {"--budget", Takes::Value, Mode::Hunt, false,
     [](CommandLine& line, const char* value) { line.hunt.budget = seconds("--budget", value); }},
    {"--seed", Takes::Value, Mode::Hunt, false,
     [](CommandLine& line, const char* value) {
         line.hunt.seed =
             static_cast<unsigned long long>(wholeNumber("--seed", value, 0, 4294967295LL));
     }},
    {"--save", Takes::Value, Mode::Hunt, false,
     [](CommandLine& line, const char* value) {
         line.hunt.save = path(value, "--save needs the path of the file to write");
     }},
    {"--keep", Takes::Value, Mode::Hunt, true,
     [](CommandLine& line, const char* value) {
         if (value == nullptr || *value == '\0' || *value == '-') {
             refuseCommandLine("--keep needs the part of the instance to hold");
         }
         line.hunt.keep.push_back(value);
     }},
    {"--shrink", Takes::Nothing, Mode::Hunt, false,
     [](CommandLine& line, const char*) { line.hunt.shrink = true; }},
    // The plain build runs the counting build so (and the debugger the
    // trace build), the instance on standard input; no one types it.
    {"--work-of", Takes::Value, Mode::Internal, false,
     [](CommandLine& line, const char* value) { line.workOf = atoi(value); }},
};

// The word after an option that may name a method: taken when it is not
// an option and no file of that name exists, so "--trace FILE" still reads
// FILE; or when it names a learner's file.
bool methodNameAt(int argc, char** argv, int k) {
    return k < argc && argv[k][0] != '\0' && argv[k][0] != '-' &&
           (access(argv[k], F_OK) != 0 || LearnerOptions::namesFile(argv[k]));
}

// The option named arg, or null. The internal one exists only in the
// builds that take it, and only with its argument.
const Option* optionNamed(const std::string& arg, Build build, bool valueFollows) {
    for (const Option& option : OPTIONS) {
        if (arg != option.name) {
            continue;
        }
        if (option.mode == Mode::Internal && (build == Build::Plain || !valueFollows)) {
            return nullptr;
        }
        return &option;
    }
    return nullptr;
}

// The instance: a FILE, - or --example, once.
void chooseInstance(CommandLine& line, InstanceChoice::Source source, const std::string& path) {
    if (line.instanceGiven) {
        refuseCommandLine("give one instance: a FILE, - or --example");
    }
    if (source == InstanceChoice::File && path.empty()) {
        refuseCommandLine("the file name is empty");
    }
    line.instanceGiven = true;
    line.instance.source = path == "-" ? InstanceChoice::Input : source;
    line.instance.path = path;
}

// --format and --trace-format must not ask for two kinds of output.
void checkFormats(const CommandLine& line, const std::vector<const Option*>& given) {
    bool traceFormat = false;
    for (const Option* option : given) {
        traceFormat = traceFormat || std::string(option->name) == "--trace-format";
    }
    if (line.trace.csv && (line.trace.trace || traceFormat)) {
        refuseCommandLine(
            "--format csv writes the table alone: --trace and --trace-format go with text or json");
    }
    if (line.trace.csv && line.trace.json) {
        refuseCommandLine("--format csv and --trace-format json ask for two formats: give one");
    }
}

// Refuses the first option that belongs to another mode than the one the
// command line asks for.
void checkModes(const CommandLine& line, const std::vector<const Option*>& given) {
    bool hasLearner = !line.learners.files.empty() ||
                      (line.hunt.hunt && LearnerOptions::namesFile(line.hunt.method));
    for (const Option* option : given) {
        std::string name = option->name;
        if (!line.learners.starter.empty() && option->mode != Mode::Starter) {
            refuseCommandLine("--with-template FILE writes the starter file alone: " + name +
                              " does not go with it");
        }
        if (option->mode == Mode::Learner && !hasLearner) {
            refuseCommandLine(name + " goes with --with FILE or --hunt FILE (your own C++ file)");
        }
        if (option->mode == Mode::Hunt && !line.hunt.hunt) {
            refuseCommandLine(name + " goes with --hunt");
        }
        if ((option->mode == Mode::Table || option->mode == Mode::Trace) && line.hunt.hunt) {
            refuseCommandLine(name + " does not go with --hunt");
        }
        if (option->mode == Mode::Trace && !line.trace.traced()) {
            refuseCommandLine(name + " goes with --trace or --html");
        }
    }
    if (!line.learners.starter.empty() && line.instanceGiven) {
        refuseCommandLine("--with-template FILE writes the starter file alone: give no instance");
    }
    if (line.hunt.hunt && !line.hunt.readsInstance() && line.instanceGiven) {
        refuseCommandLine(
            "--hunt makes its own instances: give an instance only with --keep PART, to hold "
            "that part of it, or with --shrink");
    }
    checkFormats(line, given);
}

}  // namespace

bool LearnerOptions::namesFile(const std::string& word) {
    for (const char* suffix : {".cpp", ".cc", ".cxx", ".c++", ".C"}) {
        size_t length = strlen(suffix);
        if (word.size() > length && word.compare(word.size() - length, length, suffix) == 0) {
            return true;
        }
    }
    return false;
}

CommandLine readCommandLine(const Problem& problem, bool hunts, Build build,
                            const LearnerFunction* yours, int argc, char** argv) {
    CommandLine line;
    std::vector<const Option*> given;
    for (int k = 1; k < argc; k++) {
        std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            printHelp(problem, hunts, yours);
            exit(0);
        }
        if (arg == "--example") {
            chooseInstance(line, InstanceChoice::Example, "");
            continue;
        }
        if (arg.size() <= 1 || arg[0] != '-') {
            chooseInstance(line, InstanceChoice::File, arg);
            continue;
        }
        const Option* option = optionNamed(arg, build, k + 1 < argc);
        if (option == nullptr || (option->mode == Mode::Hunt && !hunts)) {
            refuseCommandLine("unknown option '" + arg + "' (--help shows them)");
        }
        for (const Option* earlier : given) {
            if (earlier == option && !option->repeats) {
                refuseCommandLine(arg + " is given twice: give it once");
            }
        }
        given.push_back(option);
        bool takesNext =
            ((option->takes == Takes::Value || option->takes == Takes::Files) && k + 1 < argc) ||
            (option->takes == Takes::MethodName && methodNameAt(argc, argv, k + 1));
        option->take(line, takesNext ? argv[++k] : nullptr);
        // --with subs/*.cpp: the files the shell's pattern gave, one after another.
        while (option->takes == Takes::Files && k + 1 < argc &&
               LearnerOptions::namesFile(argv[k + 1])) {
            option->take(line, argv[++k]);
        }
    }
    checkModes(line, given);
    // The file --hunt names is a method of the find's table too.
    if (line.hunt.hunt && LearnerOptions::namesFile(line.hunt.method)) {
        bool listed = false;
        for (const std::string& file : line.learners.files) {
            listed = listed || file == line.hunt.method;
        }
        if (!listed) {
            line.learners.files.push_back(line.hunt.method);
        }
    }
    return line;
}

}  // namespace compare

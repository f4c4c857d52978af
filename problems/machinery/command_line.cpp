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

// The modes an option belongs to, as bits.
enum Modes : unsigned {
    TABLE = 1,      // the table of one instance
    TRACE = 2,      // a trace: the table with --trace or --html
    HUNT = 4,       // the hunt
    GROWTH = 8,     // the growth
    INTERNAL = 16,  // between the builds of one tool, in the counting and trace builds only
    LEARNER = 32,   // the table or the hunt, with a learner's file
    STARTER = 64,   // --with-template, alone
    ANY = TABLE | HUNT | GROWTH,
};

struct Option {
    const char* name;
    Takes takes;
    unsigned modes;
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
    {"--no-times", Takes::Nothing, ANY, false,
     [](CommandLine& line, const char*) { line.run.showTimes = false; }},
    {"--timeout", Takes::Value, ANY, false,
     [](CommandLine& line, const char* value) { line.run.timeout = seconds("--timeout", value); }},
    {"--trace", Takes::MethodName, TABLE, false,
     [](CommandLine& line, const char* value) {
         line.trace.trace = true;
         line.trace.method = value != nullptr ? value : "";
     }},
    {"--trace-limit", Takes::Value, TRACE, false,
     [](CommandLine& line, const char* value) {
         line.trace.limit = static_cast<long>(wholeNumber("--trace-limit", value, 1, 1000000));
     }},
    {"--trace-format", Takes::Value, TABLE | HUNT, false,
     [](CommandLine& line, const char* value) {
         std::string format = value != nullptr ? value : "";
         if (format != "text" && format != "json") {
             refuseCommandLine("--trace-format needs text or json");
         }
         line.trace.json = format == "json";
         line.hunt.json = line.trace.json;
     }},
    {"--html", Takes::Value, TABLE | GROWTH, false,
     [](CommandLine& line, const char* value) {
         line.trace.page = path(value, "--html needs the path of the page to write");
         line.growth.page = line.trace.page;
     }},
    {"--with", Takes::Files, TABLE | HUNT, true,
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
    {"--memory", Takes::Value, LEARNER, false,
     [](CommandLine& line, const char* value) {
         line.learners.memoryMiB = wholeNumber("--memory", value, 64, 1048576);
     }},
    {"--sanitize", Takes::Nothing, LEARNER, false,
     [](CommandLine& line, const char*) { line.learners.sanitize = true; }},
    {"--with-template", Takes::Value, STARTER, false,
     [](CommandLine& line, const char* value) {
         line.learners.starter = path(value, "--with-template needs the path of the file to write");
     }},
    {"--hunt", Takes::MethodName, HUNT, false,
     [](CommandLine& line, const char* value) {
         line.hunt.hunt = true;
         line.hunt.method = value != nullptr ? value : "";
     }},
    // The hunt's and the growth's, each with its own default.
    {"--budget", Takes::Value, HUNT | GROWTH, false,
     [](CommandLine& line, const char* value) {
         line.hunt.budget = seconds("--budget", value);
         line.growth.budget = line.hunt.budget;
     }},
    {"--seed", Takes::Value, HUNT | GROWTH, false,
     [](CommandLine& line, const char* value) {
         line.hunt.seed =
             static_cast<unsigned long long>(wholeNumber("--seed", value, 0, 4294967295LL));
         line.growth.seed = line.hunt.seed;
     }},
    {"--save", Takes::Value, HUNT, false,
     [](CommandLine& line, const char* value) {
         line.hunt.save = path(value, "--save needs the path of the file to write");
     }},
    {"--keep", Takes::Value, HUNT, true,
     [](CommandLine& line, const char* value) {
         if (value == nullptr || *value == '\0' || *value == '-') {
             refuseCommandLine("--keep needs the part of the instance to hold");
         }
         for (const std::string& part : line.hunt.keep) {
             if (part == value) {
                 refuseCommandLine(std::string("--keep ") + value +
                                   " is given twice: give it once");
             }
         }
         line.hunt.keep.push_back(value);
     }},
    {"--shrink", Takes::Nothing, HUNT, false,
     [](CommandLine& line, const char*) { line.hunt.shrink = true; }},
    {"--growth", Takes::MethodName, GROWTH, false,
     [](CommandLine& line, const char* value) {
         line.growth.growth = true;
         line.growth.method = value != nullptr ? value : "";
     }},
    // The family's name and the size are checked against the problem's
    // growth plan when the growth starts.
    {"--family", Takes::Value, GROWTH, false,
     [](CommandLine& line, const char* value) {
         if (value == nullptr || *value == '\0' || *value == '-') {
             refuseCommandLine("--family needs the name of a family (--help lists them)");
         }
         line.growth.family = value;
     }},
    {"--max-size", Takes::Value, GROWTH, false,
     [](CommandLine& line, const char* value) {
         line.growth.maxSize = wholeNumber("--max-size", value, 1, 1000000000);
     }},
    // The table's as text, CSV or JSON; the growth's as text or JSON
    // (checkFormats).
    {"--format", Takes::Value, TABLE | GROWTH, false,
     [](CommandLine& line, const char* value) {
         std::string format = value != nullptr ? value : "";
         if (format != "text" && format != "csv" && format != "json") {
             refuseCommandLine("--format needs text, csv or json");
         }
         line.trace.csv = format == "csv";
         line.trace.json = line.trace.json || format == "json";
         line.growth.json = format == "json";
     }},
    // The plain build runs the counting build so (and the debugger the
    // trace build), the instance on standard input; no one types it.
    {"--work-of", Takes::Value, INTERNAL, false,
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
        if (option.modes == INTERNAL && (build == Build::Plain || !valueFollows)) {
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

// "--hunt", "--growth", "--hunt or --growth": the modes an option goes with,
// of those the problem offers.
std::string modeNames(unsigned modes, const Offers& offers) {
    std::string names;
    if ((modes & HUNT) != 0 && offers.hunts) {
        names = "--hunt";
    }
    if ((modes & GROWTH) != 0 && offers.growth != nullptr) {
        names += names.empty() ? "--growth" : " or --growth";
    }
    return names;
}

// --format and --trace-format must not ask for two kinds of output, and
// the growth is written as text or JSON.
void checkFormats(const CommandLine& line, const std::vector<const Option*>& given) {
    bool traceFormat = false;
    for (const Option* option : given) {
        traceFormat = traceFormat || std::string(option->name) == "--trace-format";
    }
    if (line.trace.csv && line.growth.growth) {
        refuseCommandLine("--format csv writes the table: --growth goes with text or json");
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
void checkModes(const CommandLine& line, const Offers& offers,
                const std::vector<const Option*>& given) {
    const unsigned mode = line.hunt.hunt ? HUNT : line.growth.growth ? GROWTH : TABLE;
    const bool hasLearner = !line.learners.files.empty() ||
                            (line.hunt.hunt && LearnerOptions::namesFile(line.hunt.method)) ||
                            (line.trace.trace && LearnerOptions::namesFile(line.trace.method));
    for (const Option* option : given) {
        if (option->modes == INTERNAL) {
            continue;
        }
        std::string name = option->name;
        if (!line.learners.starter.empty() && option->modes != STARTER) {
            refuseCommandLine("--with-template FILE writes the starter file alone: " + name +
                              " does not go with it");
        }
        if (option->modes == STARTER) {
            continue;
        }
        if (option->modes == LEARNER && !hasLearner) {
            refuseCommandLine(name + " goes with --with FILE or --hunt FILE (your own C++ file)");
        }
        const unsigned modes = option->modes == TRACE     ? TABLE
                               : option->modes == LEARNER ? TABLE | HUNT
                                                          : option->modes;
        if ((modes & mode) == 0) {
            refuseCommandLine(mode == TABLE  ? name + " goes with " + modeNames(modes, offers)
                              : mode == HUNT ? name + " does not go with --hunt"
                                             : name + " does not go with --growth");
        }
        if (option->modes == TRACE && !line.trace.traced()) {
            refuseCommandLine(name + " goes with --trace or --html");
        }
    }
    if (line.hunt.hunt && !line.hunt.readsInstance() && line.instanceGiven) {
        refuseCommandLine(
            "--hunt makes its own instances: give an instance only with --keep PART, to hold "
            "that part of it, or with --shrink");
    }
    if (line.growth.growth && line.instanceGiven) {
        refuseCommandLine("--growth makes its own instances: give no FILE, - or --example");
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

CommandLine readCommandLine(const Problem& problem, const Offers& offers, Build build, int argc,
                            char** argv) {
    CommandLine line;
    std::vector<const Option*> given;
    for (int k = 1; k < argc; k++) {
        std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            printHelp(problem, offers);
            checkOutput("the help");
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
        if (option == nullptr || (option->modes == HUNT && !offers.hunts) ||
            (option->modes == GROWTH && offers.growth == nullptr)) {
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
    checkModes(line, offers, given);
    // The file --hunt or --trace names is a method of the table too,
    // unless it names one of --with's files by its path or its name.
    for (const std::string* named : {&line.hunt.method, &line.trace.method}) {
        if (!LearnerOptions::namesFile(*named)) {
            continue;
        }
        bool listed = false;
        for (const std::string& file : line.learners.files) {
            listed = listed || file == *named || fileName(file) == *named;
        }
        if (!listed) {
            line.learners.files.push_back(*named);
        }
    }
    return line;
}

}  // namespace compare

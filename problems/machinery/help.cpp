// ./compare PROBLEM --help (help.h).

#include "machinery/help.h"

#include <cstdio>
#include <string>

#include "machinery/status.h"

namespace compare {

namespace {

// The parts --keep can hold, a line each, their names in a column.
std::string partLines(const Problem& problem) {
    if (problem.parts.empty()) {
        return "\n               (no part of this problem's instances can be held)\n";
    }
    size_t width = 0;
    for (const Part& part : problem.parts) {
        width = part.name.size() > width ? part.name.size() : width;
    }
    std::string lines = "; the parts:\n";
    for (const Part& part : problem.parts) {
        lines += std::string(15, ' ') + part.name + std::string(width - part.name.size() + 2, ' ') +
                 part.what + ": " + part.finds + "\n";
    }
    return lines;
}

void printHuntOptions(const Problem& problem) {
    printf(
        "--hunt [METHOD]  search for the smallest instance on which METHOD (a name,\n"
        "               a row number from 1, or a file of your own; without it,\n"
        "               every method in turn) does not reach the reference:\n"
        "               instances in order of size, then random ones, a random\n"
        "               find shrunk as long as it still misses. It prints the\n"
        "               instance, its table and how far the method misses; for an\n"
        "               exact method that never misses, how many instances of\n"
        "               which sizes it tried\n"
        "--budget S     seconds the hunt may search (default 10; shrinking a find\n"
        "               may take as long again)\n"
        "--seed N       the random instances' seed, 0 to 4294967295 (default 1):\n"
        "               the same seed finds the same instance\n"
        "--save FILE    write the instance found to FILE\n"
        "--keep PART    hold PART of the instance given (FILE, - or --example)\n"
        "               and hunt over the rest%s"
        "--shrink       no search: shrink the instance given (FILE, - or --example),\n"
        "               on which METHOD misses, as a random find is shrunk\n",
        partLines(problem).c_str());
}

// The options of a learner's own file.
void printLearnerOptions() {
    printf(
        "--with FILE... add a row for each C++ file of your own (mine.cpp, or\n"
        "               subs/*.cpp), named after the file: its function, below,\n"
        "               judged as an exact method\n"
        "--memory MiB   the memory a file's run may use (default 2048, 64 to 1048576)\n"
        "--with-template FILE  write a starter file for your function to FILE (a\n"
        "               new file): it compiles and answers plainly wrong\n");
}

// text broken into lines of at most 76 characters.
std::string wrapped(const std::string& text) {
    std::string lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        end = end == std::string::npos ? text.size() : end;
        std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > 76) {
            lines += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    return lines + line + "\n";
}

// The learner's function: its signature, what it gives, how it is run.
void printLearnerFunction(const LearnerFunction& yours) {
    printf(
        "\nYour own method (--with FILE, --hunt FILE) is a C++17 file that defines\n\n"
        "  %s\n\n%s",
        yours.signature.c_str(),
        wrapped("which gives " + yours.what +
                ". It may define functions of its own, and a main for its own tests "
                "(the tool renames it). It is compiled with the compiler and the "
                "optimisation of the course's programs, its warnings shown, and kept "
                "by its content in the build tree; its program runs with limits on "
                "processor time, memory, file size and processes, and what it prints "
                "is thrown away. This is no sandbox for hostile code: run only files "
                "you would run yourself.")
            .c_str());
}

}  // namespace

void printHelp(const Problem& problem, bool hunts, const LearnerFunction* yours) {
    printf(
        "usage: ./compare %s [FILE | - | --example] [--timeout S] [--no-times]\n"
        "                 [--trace [METHOD]] [--trace-limit N] [--trace-format text|json]\n"
        "                 [--html PAGE] [--format csv|json|text]\n",
        problem.name);
    if (yours != nullptr) {
        printf(
            "       ./compare %s [FILE | - | --example] --with FILE... [--memory MiB]\n"
            "       ./compare %s --with-template FILE\n",
            problem.name, problem.name);
    }
    if (hunts) {
        printf(
            "       ./compare %s --hunt [METHOD | FILE] [--budget S] [--seed N] [--save FILE]\n"
            "                 [--keep PART FILE]\n",
            problem.name);
    }
    printf("\n%s\n", problem.format);
    if (!problem.rawText) {
        puts("A '#' starts a comment that runs to the end of its line.");
    }
    printf(
        "Without FILE (or with -) the instance is read from standard input.\n\n"
        "--example      the small instance below\n"
        "--timeout S    seconds of processor time a method's first run may take\n"
        "               (default 5; the timing repeats and the counting run are\n"
        "               not charged to it, and time spent stopped does not count)\n"
        "--no-times     leave out the time column, and do not time\n"
        "--trace [METHOD]  after the table, each method's steps on the instance (or\n"
        "               METHOD's alone), observed in the program's own functions\n"
        "               under the debugger gdb\n"
        "--trace-limit N   steps shown of one method's trace (default 2000)\n"
        "--trace-format json  the table and the traces as one JSON document\n"
        "--format csv|json|text  the table as CSV, a line a row with its verdict,\n"
        "               answer, work and time (for a grading sheet), as JSON (as\n"
        "               --trace-format json), or as text (the default)\n"
        "--html PAGE    the instance, the table and every method's steps drawn, as one\n"
        "               page that opens from disk in a browser (needs gdb too)\n");
    if (yours != nullptr) {
        printLearnerOptions();
    }
    if (hunts) {
        printHuntOptions(problem);
    }
    if (yours != nullptr) {
        printLearnerFunction(*yours);
    }
    printf(
        "\n"
        "The time per call is processor time in the tool's plain build, optimised\n"
        "as ./run builds the programs: after the first run, the method is called\n"
        "again in batches of about a millisecond, at most 9 batches in a fifth of a\n"
        "second, and the median batch gives the time of one call; a first run of a\n"
        "tenth of a second or more is the time itself. The work column comes from a\n"
        "second build of the tool that counts calls (slower, never timed).\n\n"
        "Exit status: %d when every exact method that ran agrees with the reference\n"
        "(a heuristic falling short, or a method not run on this instance, is no\n"
        "failure); %d when an exact method gives a wrong answer; %d when a method\n"
        "crashed or stopped with an error; %d when a method ran out of time; %d for a\n"
        "refused instance or command line; %d when the tool itself cannot work (a\n"
        "temporary file or the output cannot be written). A wrong answer outranks a\n"
        "crash, and a crash a timeout.\n\n"
        "Example:\n\n%s",
        ALL_AGREE, DISAGREED, CRASHED, OUT_OF_TIME, BAD_INSTANCE, TOOL_ERROR, problem.example);
}

}  // namespace compare

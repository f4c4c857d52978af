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
        "--hunt [METHOD]  search for an instance on which METHOD (a name, or a row\n"
        "               number from 1; without it, every method in turn) does not\n"
        "               reach the reference: every instance in order of size, then\n"
        "               random ones, a random find shrunk as long as it still\n"
        "               misses. A find of the order is the smallest of the order; a\n"
        "               random one is only as small as no single shrinking step\n"
        "               makes it. It prints the instance, its table and how far the\n"
        "               method misses; for a method that never misses, how many\n"
        "               instances of which sizes it tried and how far the order was\n"
        "               searched\n"
        "--budget S     seconds of processor time the search of each method may\n"
        "               take (default 10; shrinking a find may take as much again,\n"
        "               and the find's table then runs each method once more, each\n"
        "               within --timeout; time spent stopped does not count)\n"
        "--seed N       the random instances' seed, 0 to 4294967295 (default 1):\n"
        "               the same seed finds the same instance\n"
        "--save FILE    write the instance found to FILE\n"
        "--keep PART    hold PART of the instance given (FILE, - or --example)\n"
        "               and hunt over the rest%s"
        "--shrink       no search: shrink the instance given (FILE, - or --example),\n"
        "               on which METHOD misses, as a random find is shrunk\n",
        partLines(problem).c_str());
}

}  // namespace

void printHelp(const Problem& problem, bool hunts) {
    printf(
        "usage: ./compare %s [FILE | - | --example] [--timeout S] [--no-times]\n"
        "                 [--trace [METHOD]] [--trace-limit N] [--trace-format text|json]\n"
        "                 [--html PAGE]\n",
        problem.name);
    if (hunts) {
        printf(
            "       ./compare %s --hunt [METHOD] [--budget S] [--seed N] [--save FILE]\n"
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
        "--html PAGE    the instance, the table and every method's steps drawn, as one\n"
        "               page that opens from disk in a browser (needs gdb too)\n");
    if (hunts) {
        printHuntOptions(problem);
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

// ./compare PROBLEM --help (help.h).

#include "machinery/help.h"

#include <cstdio>
#include <string>

#include "machinery/status.h"

namespace compare {

namespace {

// The parts --keep can hold, a line each, their names in a column.
std::string partLines(const Problem& problem) {
    // The caller's text stops in the middle of a line, at "and hunt over the rest", so both
    // results begin by finishing that line: this one with a line break and a remark, the other
    // with "; the parts:". Both end with a line break, so the option printed next starts in the
    // first column.
    if (problem.parts.empty()) {
        return "\n               (no part of this problem's instances can be held)\n";
    }
    // The longest name sets the column. It is found in a pass of its own, before any line is
    // built, because even the first line's padding depends on it.
    size_t width = 0;
    for (const Part& part : problem.parts) {
        width = part.name.size() > width ? part.name.size() : width;
    }
    std::string lines = "; the parts:\n";
    for (const Part& part : problem.parts) {
        // With names of 5 and 8 characters, width is 8: the short name gets 8 - 5 + 2 = 5 spaces
        // and the long one 2, so both descriptions start 10 characters after the indent. The
        // unsigned subtraction cannot wrap, since width is at least the size of each name. These
        // lines are not wrapped, so a long description runs on.
        lines += std::string(15, ' ') + part.name + std::string(width - part.name.size() + 2, ' ') +
                 part.what + ": " + part.finds + "\n";
    }
    return lines;
}

// One format string holds the whole section, and its single %s takes the text of partLines. The
// temporary string behind c_str() lives until printf has returned, so the pointer stays valid. The
// defaults named here (budget 10, seed 1) are plain words in the text: changing a default
// elsewhere does not change them.
void printHuntOptions(const Problem& problem) {
    printf(
        "--hunt [METHOD]  search for an instance on which METHOD (a name, a row\n"
        "               number from 1, or a file of your own; without it, every\n"
        "               method in turn) does not reach the reference: every\n"
        "               instance in order of size, then random ones, a random find\n"
        "               shrunk as long as it still misses. A find of the order is the smallest of "
        "the order; a\n"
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
        "               on which METHOD misses, as a random find is shrunk\n"
        "--trace-format json  with one METHOD: the hunt, the find's table and\n"
        "               METHOD's trace on it as one JSON document\n",
        partLines(problem).c_str());
}

// The growth's options, with the families of the problem.
// Words wrapped into lines of at most width characters, the first
// starting with head and the others indented as far.
std::string wrappedWords(const std::string& head, const std::string& words, size_t width = 79) {
    // Column counts the bytes on the current line, the indent included, and equals head.size()
    // just when the line holds no word yet. Both tests in the loop rely on that. Counting bytes
    // means a character outside ASCII takes more than one column here.
    std::string lines = head;
    size_t column = head.size();
    size_t start = 0;
    // Each turn takes the text up to the next space, or to the end. Empty words leave the loop
    // unentered, and the result is head and a line break.
    while (start < words.size()) {
        size_t stop = words.find(' ', start);
        stop = stop == std::string::npos ? words.size() : stop;
        const std::string word = words.substr(start, stop - start);
        // The 1 is the space before the word. At width 79 with column at 70, a word of 8
        // characters still fits (70 + 1 + 8 = 79), and one of 9 starts a new line. The first
        // condition keeps a word wider than the line from breaking an empty line: it is put there
        // whole and runs past the width.
        if (column > head.size() && column + 1 + word.size() > width) {
            lines += "\n" + std::string(head.size(), ' ');
            column = head.size();
        } else if (column > head.size()) {
            lines += " ";
            column++;
        }
        lines += word;
        column += word.size();
        // Steps over the space. After the last word, start becomes words.size() + 1, which is why
        // the loop tests for less than the size and not for inequality.
        start = stop + 1;
    }
    return lines + "\n";
}

// Needs at least one family, because families[0] is read without a test to name the default. The
// order of the list therefore matters: the first entry is shown as the one used when --family is
// not given.
void printGrowthOptions(const GrowthOutline& growth) {
    size_t width = 0;
    for (const FamilyWords& family : growth.families) {
        width = family.name.size() > width ? family.name.size() : width;
    }
    std::string families;
    for (const FamilyWords& family : growth.families) {
        // Name and padding together form the head, so the wrapped lines of a description line up
        // under its first word and not under the name. Each entry ends with its own line break,
        // which is why the format has none after the families' %s.
        families += wrappedWords(
            std::string(15, ' ') + family.name + std::string(width - family.name.size() + 2, ' '),
            family.what + (family.random ? " (random)" : ""));
    }
    // The arguments follow the order of the conversions: the %d takes the int constant, the %ld
    // the long smallest size, then come the default family, the list of families and the wrapped
    // --max-size entry. The limit on the number of sizes comes from the constant the header
    // defines, while the default budget of 3 and seed of 1 are written out in the text.
    printf(
        "--growth [METHOD]  how the cost of each method (or METHOD's, a name or a row\n"
        "               number from 1) grows: it runs on instances of growing size\n"
        "               from a family, the size doubling (growing by one, for at most\n"
        "               %d sizes, where the cost its program states is exponential)\n"
        "               from %ld until a size would pass the budget or the limit.\n"
        "               At each size: the work (the median of 3 instances of a\n"
        "               random family, with their spread) and the time per call,\n"
        "               and their growth from the size before; then an exponent\n"
        "               fitted to the work on a log-log scale (or the base of an\n"
        "               exponential), set against the cost the program's opening\n"
        "               comment states\n"
        "--family F     the instances (default %s); the families:\n%s"
        "--budget S     with --growth: processor seconds one size may take, its\n"
        "               runs in the plain and counting builds together (default 3)\n"
        "--seed N       with --growth: the random families' seed (default 1)\n"
        "%s"
        "--format json  with --growth: the growth as one JSON document\n"
        "--html PAGE    with --growth: the growth drawn on log-log axes, as a page\n",
        GROWTH_BY_ONE_SIZES, growth.smallest, growth.families[0].name.c_str(), families.c_str(),
        wrappedWords("--max-size N   ",
                     "with --growth: no size above N (the limit: " + growth.limit + ")")
            .c_str());
}

// The options of a learner's own file.
void printLearnerOptions() {
    // This text is itself the format string and has no arguments, so a percent sign added to it
    // would have to be doubled.
    printf(
        "--with FILE... add a row for each C++ file of your own (mine.cpp, or\n"
        "               subs/*.cpp), named after the file: its function, below,\n"
        "               judged as an exact method\n"
        "--memory MiB   the memory a file's run may use (default 2048, 64 to 1048576)\n"
        "--trace FILE   after the table, every call of the functions your file\n"
        "               defines, with its arguments, nesting and returned value,\n"
        "               observed in its own compiled code under gdb (FILE: the path\n"
        "               given to --with, the file's name or its row number; a file\n"
        "               given to --trace alone gets its row); --html draws the calls\n"
        "               as a tree\n"
        "--sanitize     run each file built with AddressSanitizer and UBSan: a bad\n"
        "               access, a signed overflow, a division by zero or a shift out\n"
        "               of range is its row's answer, with its line in the file\n"
        "               (\"reads past the end of weights (mine.cpp:14)\"); a build of\n"
        "               its own, slower, so its row has no time;\n"
        "               --memory then limits its heap\n"
        "--with-template FILE  write a starter file for your function to FILE (a\n"
        "               new file): it compiles and answers plainly wrong\n");
}

// The learner's function: its signature, what it gives, how it is run.
void printLearnerFunction(const LearnerFunction& yours) {
    // The signature is printed as it stands, on a line of its own, while the description is
    // wrapped with an empty head, hence without indent, at 76 characters. The field what is set
    // between "which gives " and a full stop, so it has to read as a phrase without its own.
    printf(
        "\nYour own method (--with FILE, --hunt FILE, --trace FILE) is a C++17 file\n"
        "that defines\n\n"
        "  %s\n\n%s",
        yours.signature.c_str(),
        wrappedWords("",
                     "which gives " + yours.what +
                         ". It may define functions of its own, and a main for its own tests "
                         "(the tool renames it). It is compiled with the compiler and the "
                         "optimisation of the course's programs, its warnings shown, and kept "
                         "by its content in the build tree; its program runs with limits on "
                         "processor time, memory, file size and processes, and what it prints "
                         "is thrown away. A hunt calls it on many instances in one run of its "
                         "program; a miss counts only where a run of its own, one call, misses "
                         "too. This is no sandbox for hostile code: run only files "
                         "you would run yourself.",
                     76)
            .c_str());
}

}  // namespace

// Each mode is tested twice, first for its usage lines and again further down for its options,
// because all usage lines must stand together before the instance format. A new mode needs both
// places.
void printHelp(const Problem& problem, const Offers& offers) {
    const bool hunts = offers.hunts;
    const LearnerFunction* yours = offers.yours;
    printf(
        "usage: ./compare %s [FILE | - | --example] [--timeout S] [--no-times]\n"
        "                 [--trace [METHOD]] [--trace-limit N] [--trace-format text|json]\n"
        "                 [--html PAGE] [--format csv|json|text]\n",
        problem.name);
    if (yours != nullptr) {
        printf(
            "       ./compare %s [FILE | - | --example] --with FILE... [--memory MiB]\n"
            "                 [--sanitize] [--trace FILE]\n"
            "       ./compare %s --with-template FILE\n",
            problem.name, problem.name);
    }
    if (hunts) {
        printf(
            "       ./compare %s --hunt [METHOD | FILE] [--budget S] [--seed N] [--save FILE]\n"
            "                 [--keep PART FILE] [--trace-format text|json]\n",
            problem.name);
    }
    if (offers.growth != nullptr) {
        printf(
            "       ./compare %s --growth [METHOD] [--family F] [--budget S] [--seed N]\n"
            "                 [--max-size N] [--format text|json] [--html PAGE]\n",
            problem.name);
    }
    printf("\n%s\n", problem.format);
    // For a raw-text problem the sentence is left out, so the help does not promise comments in
    // its format.
    if (!problem.rawText) {
        puts("A '#' starts a comment that runs to the end of its line.");
    }
    printf(
        "Without FILE (or with -) the instance is read from standard input.\n\n"
        "--example      the small instance below\n"
        "--timeout S    seconds of processor time a method's first run may take, and\n"
        "               its counting run as much again (default 5; the timing\n"
        "               repeats are not charged to it, and time spent stopped does\n"
        "               not count)\n"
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
    // The learner's options come before those of the hunt and the growth, but the signature comes
    // after both. As --budget and --seed appear in both the hunt's and the growth's sections, with
    // different default budgets, the growth's entries begin with "with --growth:".
    if (yours != nullptr) {
        printLearnerOptions();
    }
    if (hunts) {
        printHuntOptions(problem);
    }
    if (offers.growth != nullptr) {
        printGrowthOptions(*offers.growth);
    }
    if (yours != nullptr) {
        printLearnerFunction(*yours);
    }
    // The six statuses are passed in the order of the sentences that explain them. All are printed
    // with %d, so the compiler would not notice two of them swapped. runHunt keeps the larger
    // number over its methods, so renumbering the constants can change which status wins there.
    // The doubled percent sign prints as one. Nothing follows the example, so the help ends
    // exactly as its text does.
    printf(
        "\n"
        "The time per call is processor time in the tool's plain build, optimised\n"
        "as ./run builds the programs: after the first run, the method is called\n"
        "again in batches of about a millisecond, at most 9 batches in a fifth of a\n"
        "second, and the median batch gives the time of one call, to three\n"
        "significant digits, with the spread of the middle half of the batches\n"
        "(\"1.23 ms ±0.8%%\": times closer than that are a tie); a first run of a\n"
        "tenth of a second or more is the time itself. The work column comes from a\n"
        "second build of the tool that counts calls (slower, never timed), which\n"
        "runs each method once more under the same --timeout; a work figure it\n"
        "could not count in time says so.\n\n"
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

// The command line shared by every problem:
//   compare_<problem> [--example | FILE | -] [--timeout S] [--no-times]
//                     [--trace [METHOD]] [--trace-limit N] [--trace-format text|json]
//                     [--html PAGE] [--format text|csv|json]
//                     [--with FILE...] [--memory MiB]
//   compare_<problem> --hunt [METHOD | FILE] [--budget S] [--seed N] [--save FILE]
//                     [--keep PART FILE] [--shrink] [--with FILE...]
//                     [--memory MiB]
//   compare_<problem> --growth [METHOD] [--family F] [--budget S] [--seed N]
//                     [--max-size N] [--format text|json] [--html PAGE]
//   compare_<problem> --with-template FILE
//
// Method: one table of options, each with its argument (none, one, or an
// optional method name), the modes it belongs to (the table, a trace, the
// hunt, the growth) and the check of its argument. The words are read in order: an
// unknown option, a bad or missing argument and an option given twice are
// refused where they stand; then an option of another mode is refused, the
// first in the order given. A refusal is one line and exit status 2.

#pragma once

#include "machinery/help.h"
#include "machinery/learner.h"
#include "machinery/options.h"
#include "machinery/problem_text.h"

namespace compare {

struct CommandLine {
    RunOptions run;
    TraceOptions trace;
    HuntOptions hunt;
    GrowthOptions growth;
    LearnerOptions learners;
    InstanceChoice instance;
    bool instanceGiven = false;  // a FILE, - or --example is on the command line
    int workOf = -1;             // in the counting or trace build: run this method alone
};

// Reads the command line of problem's tool; --help prints the help (of
// the modes the problem offers, and its learner's function) and ends the
// tool.
CommandLine readCommandLine(const Problem& problem, const Offers& offers, Build build, int argc,
                            char** argv);

}  // namespace compare

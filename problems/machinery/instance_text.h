// Reading the instance's text: from a file, standard input or the
// problem's example, at most 16 MiB, not empty. Reading a terminal stops at
// the first end of file (Ctrl-D), and says first that it waits.
//
// Cost: linear in the instance's size.

#pragma once

#include <string>

#include "machinery/options.h"
#include "machinery/problem_text.h"

namespace compare {

struct InstanceText {
    std::string text;
    std::string source;  // for messages: the file's path, "standard input" or "example"
};

// Reads the instance that choice names, or refuses it (exit status 2);
// prompt: say on a terminal that the instance is read from it.
InstanceText readInstanceText(const Problem& problem, const InstanceChoice& choice, bool prompt);

}  // namespace compare

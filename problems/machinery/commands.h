// Running other programs to their end (the compiler, the linker, nm,
// addr2line), several at once, with what each printed.
//
// Method: each command is a child process that dies with the tool, its
// standard input /dev/null, its standard output and error one pipe; the
// tool reads every pipe as it fills, so that no command blocks on a full
// one. A command that cannot be started is one whose status says so.
//
// Cost: a fork and an exec per command.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace compare {

struct Command {
    std::vector<std::string> words;  // the program, then its arguments
    std::string output;              // standard output and error, as printed
    int status = -1;                 // the exit status; -1: it could not run or was killed
};

// Runs the commands, at most parallel of them at once, each to its end.
void runCommands(const std::vector<Command*>& commands, size_t parallel);

// How many commands the machine runs at once: its processors, at least 1.
size_t processors();

}  // namespace compare

// How the tool ends when it cannot go on: its own failure (a temporary
// file or its output that cannot be written, exit status 5), or a refusal
// of the instance or the command line (exit status 2). Each is one line on
// standard error, under the tool's name.

#pragma once

#include <string>

namespace compare {

// The tool's name in messages ("compare knapsack"), set before the command
// line is read.
std::string& toolName();

// The problem's word, from the tool's name ("knapsack").
std::string problemWord();

[[noreturn]] void toolFailure(const std::string& message);

// Output that cannot be written is the tool's failure, not a table: flushes
// standard output and ends the tool when that fails, naming what it wrote
// ("the table", "the help").
void checkOutput(const char* what = "the table");

// Refuses what source names ("command line", a file, "standard input"):
// "compare knapsack: SOURCE: MESSAGE", exit status 2.
[[noreturn]] void refuse(const std::string& source, const std::string& message);

// Refuses the command line: "compare knapsack: command line: MESSAGE".
[[noreturn]] void refuseCommandLine(const std::string& message);

}  // namespace compare

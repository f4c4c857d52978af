// How counts, names, sizes and times are written in the tool's lines.

#pragma once

#include <string>
#include <vector>

namespace compare {

// "1 call", "2 calls": a count with its noun.
std::string counted(long long count, const std::string& one, const std::string& many);

// Adds name to a list written "a, b, c".
void addName(std::string& list, const std::string& name);

// part as a percentage of whole, rounded to the nearest whole percent
// (halves up): "73%" for 160 of 220; whole is more than 0.
std::string percentOf(long long part, long long whole);

// Appends the numbers to text, a space between two: "5 3 9" (an
// instance's line, as its writer puts it).
void appendNumbers(std::string& text, const std::vector<int>& numbers);

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st": refusals
// name a place in a list by its rank, so that it cannot be read as a value.
std::string ordinal(size_t n);

// "8 MiB", "256 KiB", "1000 bytes".
std::string sizeName(unsigned long long bytes);

// "the stack of 256 KiB overflowed"; "the stack overflowed" for a size of 0
// (unknown).
std::string stackOverflowed(unsigned long long bytes);

// Three significant digits: "12.0 ns", "3.40 us", "567 ms", "7.80 s".
std::string formatSeconds(double seconds);

// A spread relative to its figure, as a percentage: "±1.5%", "±12%".
std::string formatSpread(double relative);

// What a signal that ended a method means: "SIGSEGV, a bad memory access".
std::string signalName(int signal);

// A fraction for a line: at most two decimals, without trailing zeros.
std::string decimal(double value);

// The pieces of text between its separators, empty ones too ("a\n\nb\n":
// "a", "", "b"; a separator at the end starts no piece).
std::vector<std::string> piecesOf(const std::string& text, char separator);

}  // namespace compare

// The values that pass between the tool and a learner's program: the
// arguments of the learner's function and what it gives back, in bytes.
// The tool writes the arguments and reads the answer; the driver compiled
// with the learner's file (learner/driver.h) reads the arguments and writes
// the answer, with these same functions.
//
// Method: a whole number is its 4 or 8 bytes as the machine holds them (both
// ends run on the one machine); a string is its length and its bytes; a
// list is its length and its elements one after another. A take fails on
// bytes that end too soon, and on a length longer than the bytes left, so
// that no malformed answer makes a large allocation.
//
// Cost: linear in the size of the values.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace compare {
namespace values {

void put(std::string& out, int value);
void put(std::string& out, long long value);
void put(std::string& out, const std::string& value);
void put(std::string& out, const std::vector<int>& value);
void put(std::string& out, const std::vector<std::string>& value);
void put(std::string& out, const std::vector<std::vector<int>>& value);

// Each reads one value at at, and moves at past it; false when the bytes
// there are no such value.
bool take(const std::string& in, size_t& at, int& value);
bool take(const std::string& in, size_t& at, long long& value);
bool take(const std::string& in, size_t& at, std::string& value);
bool take(const std::string& in, size_t& at, std::vector<int>& value);
bool take(const std::string& in, size_t& at, std::vector<std::string>& value);
bool take(const std::string& in, size_t& at, std::vector<std::vector<int>>& value);

}  // namespace values
}  // namespace compare

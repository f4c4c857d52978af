// What a problem says of itself in words: the name ./compare takes, the
// instance format and an example for --help and --example, and the parts
// of an instance that a hunt can hold fixed (--keep PART).

#pragma once

#include <string>
#include <vector>

namespace compare {

// A part of an instance that --keep can hold fixed.
struct Part {
    std::string name;   // the word after --keep, e.g. "capacity"
    std::string what;   // what it holds, e.g. "the capacity"
    std::string finds;  // what a hunt holding it finds, e.g. "the items that fill it badly"
};

struct Problem {
    const char* name;      // the word ./compare takes
    const char* format;    // the instance format, for --help
    const char* example;   // a small instance, for --help and --example
    bool rawText = false;  // the instance is any text, not numbers and comments
    std::vector<Part> parts = {};
};

}  // namespace compare

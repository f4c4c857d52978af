// The hunt as one JSON document (--hunt METHOD --trace-format json): the
// find's table and the hunted method's trace, as the table's document
// holds them (document.h), with the mode "hunt" and a member "hunt" that
// says what was hunted and what came of it; a hunt that found nothing
// writes the same document without an instance, rows or traces.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace compare {

// What the hunt of one method was and what came of it.
struct HuntFacts {
    std::string method;
    std::string how;
    size_t row = 0;  // the method's row, from 0
    bool exact = false;
    unsigned long long seed = 1;
    std::vector<std::string> held;  // the parts of the given instance held
    bool found = false;
    std::string result;    // the report's line on what was found, or on why nothing was
    std::string distance;  // how far the method is from the reference on the find, or empty
};

// The member "hunt" of the document, as JSON.
std::string huntMember(const HuntFacts& facts);

// The document of a hunt that found nothing: heading is the hunt's line,
// status the exit status it ends with; its columns have the time column
// when showTimes, as the table's do.
std::string emptyHuntDocument(const std::string& heading, const HuntFacts& facts, int status,
                              bool showTimes);

}  // namespace compare

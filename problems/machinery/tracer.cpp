// A method's tracer and its steps (tracer.h).

#include "machinery/tracer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "machinery/json.h"
#include "machinery/words.h"

namespace compare {

namespace {

// The numbers of a field, separated by separator.
template <typename Number, typename Convert>
std::vector<Number> split(const std::vector<std::string>& fields, size_t k, char separator,
                          Convert convert) {
    std::vector<Number> list;
    // A missing or empty field gives an empty list; the conversion alone would turn empty text
    // into a single 0.
    if (k >= fields.size() || fields[k].empty()) {
        return list;
    }
    const char* at = fields[k].c_str();
    for (;;) {
        char* end = nullptr;
        list.push_back(convert(at, &end));
        // The conversion leaves end at the first character it could not use. For "4,7" that is the
        // comma, then the closing null, which ends the list; so does any other character that is
        // not the separator.
        if (*end != separator) {
            break;
        }
        at = end + 1;
    }
    return list;
}

}  // namespace

// A field that is missing or does not start with a number reads as 0, so a build function cannot
// tell it from a recorded 0.
long long Record::number(size_t k) const {
    return k < fields.size() ? strtoll(fields[k].c_str(), nullptr, 10) : 0;
}

double Record::real(size_t k) const {
    return k < fields.size() ? strtod(fields[k].c_str(), nullptr) : 0;
}

std::vector<double> Record::parts(size_t k) const {
    return split<double>(fields, k, '/',
                         [](const char* at, char** end) { return strtod(at, end); });
}

std::vector<long long> Record::numbers(size_t k) const {
    return split<long long>(fields, k, ',',
                            [](const char* at, char** end) { return strtoll(at, end, 10); });
}

Value number(const std::string& name, long long value) {
    return {name, jsonInteger(value)};
}

Value text(const std::string& name, const std::string& value) {
    return {name, jsonString(value)};
}

Value real(const std::string& name, double value) {
    // JSON has no way to write infinity or NaN, hence null.
    return {name, std::isfinite(value) ? decimal(value) : "null"};
}

Value truth(const std::string& name, bool value) {
    return {name, value ? "true" : "false"};
}

Value numbers(const std::string& name, const std::vector<long long>& values) {
    std::string json = "[";
    for (size_t k = 0; k < values.size(); k++) {
        // The comma goes before each element but the first, so an empty list becomes "[]", the two
        // characters that elementsOf takes as no elements.
        json += (k == 0 ? "" : ",") + jsonInteger(values[k]);
    }
    return {name, json + "]"};
}

long long Trace::add(StepKind kind, int depth, long long parent, const std::string& line,
                     std::vector<Value> values) {
    steps.push_back({kind, depth, parent, line, std::move(values)});
    // The size after the push is the new step's number: the first step is 1, which keeps 0 free to
    // mean no parent.
    return static_cast<long long>(steps.size());
}

long long stepsOf(const Trace& trace, StepKind kind) {
    long long count = 0;
    for (const Step& step : trace.steps) {
        count += step.kind == kind ? 1 : 0;
    }
    return count;
}

long long visitedNodes(const Trace& trace) {
    long long count = 0;
    for (const Step& step : trace.steps) {
        // Values are compared as JSON text, so the bare true that truth() writes matches.
        count += step.kind == StepKind::Node && valueOf(step, "visited") == "true" ? 1 : 0;
    }
    return count;
}

std::string valueOf(const Step& step, const std::string& name) {
    // When a name occurs twice in a step, the first value wins.
    for (const Value& value : step.values) {
        if (value.name == name) {
            return value.json;
        }
    }
    return "";
}

long long everyStep(const Trace& trace) {
    return static_cast<long long>(trace.steps.size());
}

std::function<long long(const Trace&)> stepsOfKind(StepKind kind) {
    // kind is captured by value because the returned function outlives this call.
    return [kind](const Trace& trace) { return stepsOf(trace, kind); };
}

std::function<long long(const Trace&)> stepsWhere(const std::string& name,
                                                  const std::string& json) {
    // Copies of name and json are kept, since references to the arguments could dangle by the time
    // the count runs. A step without the value yields empty text and matches only an empty json.
    return [name, json](const Trace& trace) {
        long long count = 0;
        for (const Step& step : trace.steps) {
            count += valueOf(step, name) == json ? 1 : 0;
        }
        return count;
    };
}

std::function<long long(const Trace&)> elementsOf(const std::string& name) {
    return [name](const Trace& trace) {
        long long count = 0;
        for (const Step& step : trace.steps) {
            std::string array = valueOf(step, name);
            // A JSON array of numbers: its commas, and one more unless empty.
            if (array.size() > 2) {
                // "[4,7,9]" has two commas, so it adds 3.
                count += 1 + static_cast<long long>(std::count(array.begin(), array.end(), ','));
            }
        }
        return count;
    };
}

std::function<std::string(const Trace&, const Row&)> lastBestIsAnswer(const std::string& name) {
    return [name](const Trace& trace, const Row& row) -> std::string {
        std::string last = "0";
        for (const Step& step : trace.steps) {
            // The quotes belong to the comparison: a text value is stored as a JSON string. Later
            // matches overwrite last, so the final one stands.
            if (valueOf(step, "outcome") == "\"best\"") {
                last = valueOf(step, name);
            }
        }
        const char* answer = row.answer.c_str();
        // Skips the words before the first digit or minus sign: "value 10" is read from "10".
        const char* digits = answer + strcspn(answer, "-0123456789");
        // An answer without any digit or minus sign has nothing to compare and counts as agreeing.
        // Otherwise both sides are read as whole numbers, so a fraction after the point is
        // ignored.
        if (*digits == '\0' || strtoll(digits, nullptr, 10) == strtoll(last.c_str(), nullptr, 10)) {
            return "";
        }
        return "its last new best has " + name + " " + last + ", the answer is " + row.answer;
    };
}

long long numberBefore(const std::string& text, const std::string& words) {
    // With empty words the number must open the text: "250 calls" gives end 3. A text of digits
    // only has no other character to find, so the next step sets end to its length.
    size_t end = words.empty() ? text.find_first_not_of("0123456789") : text.find(words);
    if (end == std::string::npos) {
        end = words.empty() ? text.size() : std::string::npos;
    }
    if (end == std::string::npos || end == 0) {
        return -1;
    }
    size_t start = end;
    // Walks back over the digits that touch end: in "took 42 ms" with words " ms", end is 7 and
    // start stops at 5, giving 42.
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') {
        start--;
    }
    // No digit directly before end means no number. Eighteen digits always fit a long long, while
    // nineteen may overflow, so longer runs are refused too.
    if (start == end || end - start > 18) {
        return -1;
    }
    return strtoll(text.c_str() + start, nullptr, 10);
}

Tracer untraced(const std::string& method, const std::string& why) {
    // Only the name and the note are set. build stays an empty function, and calling it would
    // throw, so callers must look at the note first.
    Tracer made;
    made.method = method;
    made.note = why;
    return made;
}

}  // namespace compare

// A method's tracer and its steps (tracer.h).

#include "machinery/tracer.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "machinery/json.h"
#include "machinery/words.h"

template class std::vector<compare::Record>;
template class std::vector<compare::Probe>;
template class std::vector<compare::Value>;
template class std::vector<compare::Step>;
template class std::vector<compare::Tracer>;

namespace compare {

namespace {

// The numbers of a field, separated by separator.
template <typename Number, typename Convert>
std::vector<Number> split(const std::vector<std::string>& fields, size_t k, char separator,
                          Convert convert) {
    std::vector<Number> list;
    if (k >= fields.size() || fields[k].empty()) {
        return list;
    }
    const char* at = fields[k].c_str();
    for (;;) {
        char* end = nullptr;
        list.push_back(convert(at, &end));
        if (*end != separator) {
            break;
        }
        at = end + 1;
    }
    return list;
}

}  // namespace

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

Probe::Probe() = default;
Probe::Probe(const char* event, const char* function, const char* pattern,
             std::initializer_list<const char*> reads, int occurrence)
    : event(event),
      function(function),
      pattern(pattern),
      reads(reads.begin(), reads.end()),
      occurrence(occurrence) {}
Probe::Probe(std::string event, std::string function, std::string pattern,
             std::vector<std::string> reads, int occurrence)
    : event(std::move(event)),
      function(std::move(function)),
      pattern(std::move(pattern)),
      reads(std::move(reads)),
      occurrence(occurrence) {}
Value::Value() = default;
Value::Value(const char* name, std::string json) : name(name), json(std::move(json)) {}
Tracer::Tracer() = default;

// The copies, moves and ends of a type, compiled here once. (Its argument
// is a type's name in declarations, where parentheses cannot stand.)
// NOLINTBEGIN(bugprone-macro-parentheses)
#define COMPARE_COPIES(Type)                                \
    Type::Type(const Type& other) = default;                \
    Type::Type(Type&& other) noexcept = default;            \
    Type& Type::operator=(const Type& other) = default;     \
    Type& Type::operator=(Type&& other) noexcept = default; \
    Type::~Type() = default;
// NOLINTEND(bugprone-macro-parentheses)

COMPARE_COPIES(Probe)
COMPARE_COPIES(Value)
COMPARE_COPIES(Tracer)
#undef COMPARE_COPIES

Value number(const char* name, long long value) {
    return {name, jsonInteger(value)};
}

Value text(const char* name, const std::string& value) {
    return {name, jsonString(value)};
}

Value real(const char* name, double value) {
    return {name, std::isfinite(value) ? decimal(value) : "null"};
}

Value truth(const char* name, bool value) {
    return {name, value ? "true" : "false"};
}

Value numbers(const char* name, const std::vector<long long>& values) {
    std::string json = "[";
    for (size_t k = 0; k < values.size(); k++) {
        json += (k == 0 ? "" : ",") + jsonInteger(values[k]);
    }
    return {name, json + "]"};
}

long long Trace::add(StepKind kind, int depth, long long parent, const std::string& line,
                     std::initializer_list<Value> values) {
    return add(kind, depth, parent, line, std::vector<Value>(values));
}

long long Trace::add(StepKind kind, int depth, long long parent, const std::string& line,
                     std::vector<Value> values) {
    steps.push_back({kind, depth, parent, line, std::move(values)});
    return static_cast<long long>(steps.size());
}

Tracer tracerOf(const std::string& method, Picture picture, std::vector<Probe> probes,
                std::function<void(const std::vector<Record>&, Trace&)> build) {
    Tracer made;
    made.method = method;
    made.picture = picture;
    made.probes = std::move(probes);
    made.build = std::move(build);
    return made;
}

Tracer untraced(const std::string& method, const std::string& why) {
    Tracer made;
    made.method = method;
    made.note = why;
    return made;
}

}  // namespace compare

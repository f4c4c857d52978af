// Searching one sorted list for one key or many by both binary searches of
// the course, the iterative search that also finds a missing key's
// neighbours and the recursive halving search, each through its program's
// own functions.
//
// Method: the reference is the library's pair of bounds: std::lower_bound
// and std::upper_bound give the run [lower, upper) of positions holding the
// key, empty when it is absent. The halving search must return a position
// inside the run, or -1 for an empty run; the search with neighbours must
// return the run's first and last position, or, for a key that is absent,
// lower - 1 and lower (-1 where there is no such position). Both are exact.
//
// Cost of the reference: O(log n) comparisons per key for a list of n
// values; reading is linear in the instance's size.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "compared_values.h"
#include "machinery/problem.h"

namespace neighbors {
#define main bisect_neighbors_main
#include "ch2/bisect_neighbors.cpp"
#undef main
}  // namespace neighbors

namespace halving {
#define main bisect_halving_main
#include "ch2/bisect_halving.cpp"
#undef main
}  // namespace halving

namespace {

const compare::Problem problem = {
    "search",
    "A sorted list, ascending (repeats allowed), then the word 'keys' and the keys\n"
    "to look for. Without 'keys', every distinct value of the list is looked for.\n"
    "Values and keys are whole numbers that fit an int; the instance may have up to\n"
    "16 MiB of text. An answer 'k:i' says key k is at position i (from 0), 'k:i..j'\n"
    "that it fills positions i to j, 'k:(i,j)' that it is absent and its\n"
    "neighbours are at i and j (-1: none), and 'k:-1' that it was not found. The\n"
    "work column counts the comparisons of the two bounds and the probes of the\n"
    "recursive search (each a middle element compared with the key).",
    "# the sorted list, one value three times\n"
    "1 3 3 3 5 8 13\n"
    "# a run, the first and last value, below, above and between the values\n"
    "keys 3 1 13 0 14 4\n",
};

// Up to this many keys the table shows the answer for each.
constexpr size_t SHOWN_KEYS = 8;

struct Instance {
    std::vector<int> values;
    std::vector<int> keys;
    bool everyValue = false;  // no 'keys': every distinct value is a key
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    // Read into lists kept from one instance to the next, so that they grow
    // once, then copied at their lengths.
    static std::vector<int> values;
    static std::vector<int> keys;
    values.clear();
    keys.clear();
    // The list, up to the word 'keys' or the end.
    bool keyed = false;
    while (!compare::atEnd(reader)) {
        keyed = compare::upcoming(reader) == "keys";
        if (keyed) {
            // Read as a word, so a message about a missing key names its line.
            std::string word;
            compare::readWord(reader, "'keys'", word);
            break;
        }
        int value = 0;
        if (!compare::readInt(
                reader, compare::What::ranked("the ", values.size() + 1, " number of the list"),
                -2147483648LL, 2147483647LL, value)) {
            return false;
        }
        if (!values.empty() && value < values.back()) {
            return compare::fail(reader, "the list must be ascending, but its " +
                                             compare::ordinal(values.size() + 1) + " number, " +
                                             std::to_string(value) + ", comes after " +
                                             std::to_string(values.back()));
        }
        values.push_back(value);
    }
    instance.values.assign(values.begin(), values.end());
    if (!keyed) {
        // The list alone: every distinct value is a key.
        instance.everyValue = true;
        std::unique_copy(instance.values.begin(), instance.values.end(),
                         std::back_inserter(instance.keys));
        return true;
    }
    do {
        int key = 0;
        if (!compare::readInt(reader, compare::What::ranked("the ", keys.size() + 1, " key"),
                              -2147483648LL, 2147483647LL, key)) {
            return false;
        }
        keys.push_back(key);
    } while (!compare::atEnd(reader));
    instance.keys.assign(keys.begin(), keys.end());
    return true;
}

// The positions [lower, upper) that hold a key.
struct Run {
    int lower;
    int upper;
};

std::vector<Run> bounds(const Instance& instance, long long* comparisons) {
    std::vector<Run> runs;
    const std::vector<int>& values = instance.values;
    long long count = 0;
    auto less = [&count](int a, int b) {
        count++;
        return a < b;
    };
    for (int key : instance.keys) {
        int lower = static_cast<int>(std::lower_bound(values.begin(), values.end(), key, less) -
                                     values.begin());
        int upper = static_cast<int>(std::upper_bound(values.begin(), values.end(), key, less) -
                                     values.begin());
        runs.push_back({lower, upper});
    }
    if (comparisons != nullptr) {
        *comparisons = count;
    }
    return runs;
}

// What the search with neighbours should give for a key whose run is run.
void expectedNeighbors(const Run& run, int n, int& i, int& j) {
    if (run.lower < run.upper) {
        i = run.lower;
        j = run.upper - 1;
    } else {
        i = run.lower - 1;
        j = run.lower < n ? run.lower : -1;
    }
}

// "k:i" (found once), "k:i..j" (a run) or "k:(i,j)" (absent, the neighbours).
std::string neighborsText(const Instance& instance, int key, int i, int j) {
    const std::vector<int>& values = instance.values;
    bool present =
        i >= 0 && i < static_cast<int>(values.size()) && values[static_cast<size_t>(i)] == key;
    std::string text = std::to_string(key) + ":";
    if (!present) {
        return text + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
    }
    return text + std::to_string(i) + (i == j ? "" : ".." + std::to_string(j));
}

// The answers for every key, or a count of the keys found when there are
// many.
std::string answers(const std::vector<std::string>& texts, int found, const std::string& runs) {
    if (texts.size() <= SHOWN_KEYS) {
        std::string text;
        for (const std::string& one : texts) {
            text += (text.empty() ? "" : " ") + one;
        }
        return text;
    }
    return std::to_string(found) + " of " + std::to_string(texts.size()) + " keys found" + runs;
}

// The bounds and the search with neighbours answer alike.
compare::Outcome judgeNeighbors(const Instance& instance, const std::vector<Run>& reference,
                                const std::vector<int>& is, const std::vector<int>& js) {
    compare::Outcome outcome;
    const int n = static_cast<int>(instance.values.size());
    std::vector<std::string> texts;
    int found = 0;
    int inRuns = 0;
    const bool shown = compare::wordsShown();
    for (size_t k = 0; k < instance.keys.size(); k++) {
        int key = instance.keys[k];
        if (shown) {
            texts.push_back(neighborsText(instance, key, is[k], js[k]));
        }
        int i = 0;
        int j = 0;
        expectedNeighbors(reference[k], n, i, j);
        if (reference[k].lower < reference[k].upper) {
            found++;
            inRuns += reference[k].upper - reference[k].lower > 1 ? 1 : 0;
        }
        if ((is[k] != i || js[k] != j) && outcome.agrees) {
            outcome.agrees = false;
            outcome.verdict = "wrong for key " + std::to_string(key) + ": the bounds give " +
                              neighborsText(instance, key, i, j);
        }
    }
    if (shown) {
        outcome.answer =
            answers(texts, found, inRuns == 0 ? "" : " (" + std::to_string(inRuns) + " in runs)");
    }
    if (outcome.agrees) {
        outcome.verdict = "agrees";
    }
    return outcome;
}

compare::Outcome runBounds(const Instance& instance, const std::vector<Run>& reference) {
    long long comparisons = 0;
    std::vector<Run> runs = bounds(instance, &comparisons);
    std::vector<int> is(runs.size());
    std::vector<int> js(runs.size());
    for (size_t k = 0; k < runs.size(); k++) {
        expectedNeighbors(runs[k], static_cast<int>(instance.values.size()), is[k], js[k]);
    }
    compare::Outcome outcome = judgeNeighbors(instance, reference, is, js);
    if (compare::wordsShown()) {
        outcome.work = compare::counted(comparisons, "comparison", "comparisons");
    }
    return outcome;
}

compare::Outcome runNeighbors(const Instance& instance, const std::vector<Run>& reference) {
    const int n = static_cast<int>(instance.values.size());
    std::vector<int> is(instance.keys.size());
    std::vector<int> js(instance.keys.size());
    // Only the counting build links the comparison tracing's hooks: the
    // other builds search the values as they are.
    if constexpr (!compare::counting) {
        for (size_t k = 0; k < instance.keys.size(); k++) {
            neighbors::Search(instance.values.data(), n, instance.keys[k], &is[k], &js[k]);
        }
        compare::Outcome outcome = judgeNeighbors(instance, reference, is, js);
        if (compare::wordsShown()) {
            outcome.work = "counted in the counting build";
        }
        return outcome;
    } else {
        // The search calls nothing as it probes, so its probes are counted
        // as its comparisons with the key at the place of the first one,
        // the test of the middle element (compared_values.h), apart from
        // those that widen a run of equal values. The counting build
        // searches the ranks of the values and keys lifted by LIFT: the
        // same order and ties, so the same probes, but a key no index of
        // the search equals.
        constexpr int LIFT = 1 << 30;
        std::vector<int> numbers = instance.values;
        numbers.insert(numbers.end(), instance.keys.begin(), instance.keys.end());
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        auto lifted = [&](int value) {
            return LIFT + static_cast<int>(std::lower_bound(numbers.begin(), numbers.end(), value) -
                                           numbers.begin());
        };
        std::vector<int> values(instance.values.size());
        std::transform(instance.values.begin(), instance.values.end(), values.begin(), lifted);
        long long probes = 0;
        for (size_t k = 0; k < instance.keys.size(); k++) {
            testsupport::countComparisonsAtFirstPlace(lifted(instance.keys[k]));
            neighbors::Search(values.data(), n, lifted(instance.keys[k]), &is[k], &js[k]);
            probes += testsupport::countedAtFirstPlace();
        }
        compare::Outcome outcome = judgeNeighbors(instance, reference, is, js);
        outcome.work = compare::counted(probes, "probe", "probes");
        return outcome;
    }
}

// The position found for each key: one in its run, or -1 for a missing key.
compare::Outcome judgePositions(const Instance& instance, const std::vector<Run>& reference,
                                const std::vector<int>& indices) {
    const int n = static_cast<int>(instance.values.size());
    compare::Outcome outcome;
    std::vector<std::string> texts;
    int found = 0;
    int first = 0;  // of the keys that fill a run of two or more: which index came back
    int inner = 0;
    int last = 0;
    const bool shown = compare::wordsShown();
    for (size_t k = 0; k < instance.keys.size(); k++) {
        int key = instance.keys[k];
        int index = indices[k];
        if (shown) {
            texts.push_back(std::to_string(key) + ":" + std::to_string(index));
        }
        const Run& run = reference[k];
        bool right = run.lower < run.upper ? index >= run.lower && index < run.upper : index == -1;
        if (index != -1) {
            found++;
        }
        if (right && run.upper - run.lower > 1) {
            first += index == run.lower ? 1 : 0;
            last += index == run.upper - 1 ? 1 : 0;
            inner += index != run.lower && index != run.upper - 1 ? 1 : 0;
        }
        if (!right && outcome.agrees) {
            outcome.agrees = false;
            int i = 0;
            int j = 0;
            expectedNeighbors(run, n, i, j);
            outcome.verdict = "wrong for key " + std::to_string(key) + ": the bounds give " +
                              neighborsText(instance, key, i, j);
        }
    }
    if (shown) {
        outcome.answer = answers(texts, found, "");
    }
    if (outcome.agrees) {
        outcome.verdict = "agrees";
        if (first + inner + last > 0) {
            outcome.verdict += " (in runs: " + std::to_string(first) + " first, " +
                               std::to_string(inner) + " inner, " + std::to_string(last) + " last)";
        }
    }
    return outcome;
}

compare::Outcome runHalving(const Instance& instance, const std::vector<Run>& reference) {
    const int n = static_cast<int>(instance.values.size());
    compare::watch(halving::RecursionHalfSearch);
    std::vector<int> indices;
    for (int key : instance.keys) {
        indices.push_back(halving::RecursionHalfSearch(instance.values.data(), 0, n - 1, key));
    }
    long long calls = compare::calls();
    compare::Outcome outcome = judgePositions(instance, reference, indices);
    if (!compare::wordsShown()) {
        return outcome;
    }
    // A call probes the middle of its range unless the range is empty, and
    // the search of a missing key ends in exactly one such call.
    const long long misses = static_cast<long long>(std::count(indices.begin(), indices.end(), -1));
    outcome.work = compare::counted(calls - misses, "probe", "probes");
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): each probe of a search, read in the search's own
// frame where it compares the middle element with the key: the range low to
// high, the middle and the value there. Where the search goes next follows
// from that comparison; a range left empty ends the search of that key.

// One probe of a key's search, and where the search goes after it.
void addProbe(const Instance& instance, compare::Trace& trace, const compare::Record& record) {
    const long long low = record.number(0);
    const long long mid = record.number(1);
    const long long high = record.number(2);
    const long long key = record.number(3);
    const long long value = record.number(4);
    std::string line = "key " + std::to_string(key) + ": low " + std::to_string(low) + ", mid " +
                       std::to_string(mid) + " (" + std::to_string(value) + "), high " +
                       std::to_string(high) + ": ";
    std::string outcome;
    if (value == key) {
        outcome = "found";
        line += "found at " + std::to_string(mid);
    } else {
        const bool right = key > value;
        outcome = right ? "right" : "left";
        const long long nextLow = right ? mid + 1 : low;
        const long long nextHigh = right ? high : mid - 1;
        line += std::to_string(key) + (right ? " > " : " < ") + std::to_string(value) + ", " +
                outcome + " to " + std::to_string(nextLow) + ".." + std::to_string(nextHigh);
        if (nextLow > nextHigh) {
            outcome = "missing";
            line += ", empty: not found";
        }
    }
    trace.add(
        compare::StepKind::Probe, 0, 0, line,
        {compare::number("low", low), compare::number("mid", mid), compare::number("high", high),
         compare::number("key", key), compare::number("value", value),
         compare::number("n", static_cast<long long>(instance.values.size())),
         compare::text("outcome", outcome)});
}

void buildProbes(const Instance& instance, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    for (const compare::Record& record : records) {
        if (record.event == "probe") {
            addProbe(instance, trace, record);
        } else if (record.event == "run" && !trace.steps.empty() &&
                   compare::valueOf(trace.steps.back(), "outcome") == "\"found\"") {
            // The search ended on a key found, widened to its whole run
            // (its end after a key missing holds the neighbours).
            const long long first = record.number(0);
            const long long last = record.number(1);
            compare::Step& found = trace.steps.back();
            if (first != last) {
                found.text += ", its run is " + std::to_string(first) + ".." + std::to_string(last);
            }
            found.values.push_back(compare::number("first", first));
            found.values.push_back(compare::number("last", last));
        }
    }
}

// Each key that the neighbours' search found ends in the run its answer
// gives ("1:7..8", "-2:0"); an answer shortened with "..." is not checked.
std::string runsAgree(const compare::Trace& trace, const compare::Row& row) {
    if (row.answer.find("...") != std::string::npos) {
        return "";
    }
    const std::string answer = " " + row.answer + " ";
    for (const compare::Step& step : trace.steps) {
        std::string first = compare::valueOf(step, "first");
        std::string last = compare::valueOf(step, "last");
        if (compare::valueOf(step, "outcome") != "\"found\"") {
            continue;
        }
        std::string run = compare::valueOf(step, "key") + ":" +
                          (first.empty() ? compare::valueOf(step, "mid") : first) +
                          (first == last ? "" : ".." + last);
        if (answer.find(" " + run + " ") == std::string::npos) {
            return "its key found ends as " + run + ", the answer is " + row.answer;
        }
    }
    return "";
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::untraced("std::lower_bound", "the library's bounds are not a course method"),
        compare::tracer("bisect_neighbors", compare::Picture::Probes,
                        {{"probe",
                          "neighbors::Search",
                          "if (a[mid] == x)",
                          {"start", "mid", "end", "x", "a[mid]"}},
                         {"run", "neighbors::Search", "$return", {"*i", "*j"}}},
                        buildProbes, instance),
        compare::tracer("bisect_halving", compare::Picture::Probes,
                        {{"probe",
                          "halving::RecursionHalfSearch",
                          "if (a[middle] == key)",
                          {"left", "middle", "right", "key", "a[middle]"}}},
                        buildProbes, instance),
    };
    made[1].recordsPerStep = 2;
    made[2].recordsPerStep = 1;
    made[1].workSteps = compare::everyStep;
    made[1].agrees = runsAgree;
    made[2].workSteps = compare::everyStep;
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    auto reference = std::make_shared<const std::vector<Run>>(bounds(instance, nullptr));

    std::vector<compare::Method> list;
    list.reserve(3);
    list.push_back({"std::lower_bound", "the library's bounds, lower and upper", true, "",
                    [&instance, reference] { return runBounds(instance, *reference); }});
    list.push_back({"bisect_neighbors", "iterative, neighbours of a missing key", true, "",
                    [&instance, reference] { return runNeighbors(instance, *reference); }});
    list.push_back({"bisect_halving", "recursive halving", true, "",
                    [&instance, reference] { return runHalving(instance, *reference); }});
    if (!compare::wordsShown()) {
        return {"", std::move(list)};
    }

    const size_t n = instance.values.size();
    const size_t keys = instance.keys.size();
    std::string heading =
        "search: " + compare::counted(static_cast<long long>(n), "value", "values") + ", " +
        compare::counted(static_cast<long long>(keys), "key", "keys") +
        (instance.everyValue ? " (every distinct value)" : "") +
        "; reference: std::lower_bound and std::upper_bound; a call searches "
        "every key";
    return {heading, std::move(list)};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n ascending values from 0..m, by
// n + m, then n, ascending, with every key from -1 to m + 1; the random
// lists have up to 40 values and 8 keys.

std::string writeInstance(const Instance& instance) {
    std::string text;
    compare::appendNumbers(text, instance.values);
    text += "\nkeys";
    if (!instance.keys.empty()) {
        text += ' ';
        compare::appendNumbers(text, instance.keys);
    }
    return text += '\n';
}

constexpr int ENUMERATED_SUM = 12;  // the largest n + m enumerated

compare::HuntPlan<Instance> huntPlan(const Instance&, const std::vector<std::string>&) {
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        std::vector<int> keys;
        for (int key = -1; key <= m + 1; key++) {
            keys.push_back(key);
        }
        compare::everyList(n, 0, m, [&](const std::vector<int>& values) {
            if (std::is_sorted(values.begin(), values.end()) &&
                compare::ofLargest(values.back(), m)) {
                out.push_back({values, keys, false});
            }
        });
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [](compare::Random& random, long round) {
        const int n = 1 + static_cast<int>(round / 64 % 40);
        const int m = 3 + static_cast<int>(round / 2560 % 60);
        Instance instance;
        instance.values.reserve(static_cast<size_t>(n));
        instance.keys.reserve(8);
        for (int k = 0; k < n; k++) {
            instance.values.push_back(random.between(0, m));
        }
        std::sort(instance.values.begin(), instance.values.end());
        for (int k = random.between(1, 8); k > 0; k--) {
            instance.keys.push_back(random.between(-1, m + 1));
        }
        return instance;
    };
    hunt.shrinks = [](const Instance& instance) {
        std::vector<Instance> smaller;
        compare::shrinkList(
            instance, [](Instance& at) -> std::vector<int>& { return at.values; }, 0, 0, smaller);
        compare::shrinkList(
            instance, [](Instance& at) -> std::vector<int>& { return at.keys; }, -1, 1, smaller);
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.values.size()), "value", "values");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "sorted values"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: n values and 16 keys, from 16 values to 2^20 (the text
// stays within its 16 MiB). The searches' probes grow with log n. On a
// run of equal values every key is found by its first probe, and the
// neighbour search then widens over the whole run, which its time shows
// and its probes do not count.

constexpr int GROWTH_KEYS = 16;

constexpr compare::Claim CLAIMS[] = {
    {"std::lower_bound", "", "",
     "std::lower_bound and std::upper_bound make log2(n) + O(1) comparisons", compare::Cost::Log,
     compare::Stated::Bound},
    {"bisect_neighbors", "", "ch2/bisect_neighbors.cpp", "O(log n) probes", compare::Cost::Log,
     compare::Stated::Bound},
    {"bisect_halving", "", "ch2/bisect_halving.cpp", "O(log n) comparisons", compare::Cost::Log,
     compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of search.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan;
    plan.axis = "values";
    plan.sizeName = [](long n) { return compare::counted(n, "value", "values"); };
    plan.smallest = 16;
    plan.largest = 1L << 20;
    plan.limit = "at most 2^20 values, within the 16 MiB of text";
    plan.families = {
        {"random", "N ascending values, 1 to 3 apart, and 16 keys, half of them in the list", true,
         [](long n, compare::Random& random) {
             Instance instance;
             int value = 0;
             for (long k = 0; k < n; k++) {
                 value += random.between(1, 3);
                 instance.values.push_back(value);
             }
             for (int k = 0; k < GROWTH_KEYS; k++) {
                 const size_t at = static_cast<size_t>(random.between(0, static_cast<int>(n) - 1));
                 instance.keys.push_back(instance.values[at] - (k % 2));
             }
             return instance;
         }},
        {"equal", "N copies of 7, and the key 7 16 times", false,
         [](long n, compare::Random&) {
             Instance instance;
             instance.values.assign(static_cast<size_t>(n), 7);
             instance.keys.assign(GROWTH_KEYS, 7);
             return instance;
         }},
    };
    plan.claims.assign(std::begin(CLAIMS), std::end(CLAIMS));
    return plan;
}

// The learner's function, called once for each key.
const compare::YoursEach<int(const std::vector<int>&, int)> yours(
    "binarySearch", {"a", "key"},
    "a position of key in the sorted list a (any in a run of equal values), or -1 when it is "
    "absent; called once for each key");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.values, instance.keys};
    call.judge = [instance](std::vector<int>& indices) {
        if (indices.size() != instance.keys.size()) {
            compare::Outcome outcome;
            outcome.answer = "no answer for every key";
            outcome.verdict = "wrong: the driver got no position for every key";
            outcome.agrees = false;
            return outcome;
        }
        return judgePositions(instance, bounds(instance, nullptr), indices);
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

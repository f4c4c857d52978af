// One list of integers sorted by every quicksort of the course and by the
// library's sort, each through its program's own functions; the list comes
// from the instance or from a generator line (random, sorted, reversed, all
// equal, rotated).
//
// Method: the reference is std::sort's result, made once before the methods
// run; each method sorts a fresh copy, which must equal the reference value
// for value. Every method's work figure is its comparisons of two values
// (the library sort's counted through its comparator), and for a
// quicksort how many calls deep its recursion went. Each method runs with a stack of a stated size
// (8 MiB unless the instance says otherwise), so whether a quicksort's recursion overflows does not
// depend on the shell's stack limit.
//
// Cost of the reference: O(n log n) for n values; generating is O(n).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>

#include "compared_values.h"
#include "machinery/problem.h"

namespace two_pointer {
#define main quicksort_two_pointer_main
#include "ch2/quicksort_two_pointer.cpp"
#undef main
}  // namespace two_pointer

namespace mark_scan {
#define main quicksort_mark_scan_main
#include "ch2/quicksort_mark_scan.cpp"
#undef main
}  // namespace mark_scan

namespace hole_fill {
#define main quicksort_hole_fill_main
#include "ch2/quicksort_hole_fill.cpp"
#undef main
}  // namespace hole_fill

namespace {

const compare::Problem problem = {
    "sort",
    "A list of whole numbers to sort, or instead one generator line:\n"
    "  random N [SEED]   N values drawn from 0 to 999999999 (seed 1 unless given)\n"
    "  sorted N          1, 2, ..., N, the quicksorts' worst case\n"
    "  reversed N        N, N - 1, ..., 1\n"
    "  equal N           N copies of 1\n"
    "  rotated N         N, then 1, 2, ..., N - 1: the largest value first\n"
    "N is 1 to 10000000; a list may have up to 16 MiB of text. A first line\n"
    "'stack KIB' sets the stack each method runs with, 256 to 1048576 KiB (default\n"
    "8192), so a small stack shows how a deep recursion overflows. On sorted input\n"
    "the long part of every partition goes to a quicksort's second recursive call,\n"
    "which the optimiser turns into a loop; on rotated input it goes to the first,\n"
    "so the recursion is one call deep for every value. The work column counts\n"
    "every method's comparisons of two values and how many calls deep a\n"
    "quicksort's recursion went; std::sort's recursion is inside the library,\n"
    "where it is not observable.",
    "# eight values, one of them twice\n"
    "5 3 9 -2 5 0 7 1\n",
};

constexpr int MAX_COUNT = 10000000;
constexpr int DEFAULT_SEED = 1;
constexpr int RANDOM_LIMIT = 1000000000;  // random values are 0 to RANDOM_LIMIT - 1
constexpr int DEFAULT_STACK_KIB = 8192;
constexpr int MIN_STACK_KIB = 256;
constexpr int MAX_STACK_KIB = 1048576;

enum class Source { List, Random, Sorted, Reversed, Equal, Rotated };

struct Instance {
    Source source = Source::List;
    int count = 0;  // of a generator line; a list's length is values.size()
    int seed = DEFAULT_SEED;
    int stackKiB = DEFAULT_STACK_KIB;
    std::vector<int> values;  // a list as read, or the generator's values once generated
};

bool readGenerator(compare::Reader& reader, Instance& instance) {
    std::string word;
    compare::readWord(reader, "the generator", word);
    instance.source = word == "random"     ? Source::Random
                      : word == "sorted"   ? Source::Sorted
                      : word == "reversed" ? Source::Reversed
                      : word == "rotated"  ? Source::Rotated
                                           : Source::Equal;
    if (!compare::readInt(reader, "the count of '" + word + "'", 1, MAX_COUNT, instance.count)) {
        return false;
    }
    if (instance.source == Source::Random && !compare::atEnd(reader) &&
        !compare::readInt(reader, "the seed", 0, 2147483647, instance.seed)) {
        return false;
    }
    return compare::expectEnd(reader, "the generator line");
}

bool readInstance(compare::Reader& reader, Instance& instance) {
    if (compare::upcoming(reader) == "stack") {
        std::string word;
        compare::readWord(reader, "'stack'", word);
        if (!compare::readInt(reader, "the stack size in KiB", MIN_STACK_KIB, MAX_STACK_KIB,
                              instance.stackKiB)) {
            return false;
        }
    }
    std::string_view first = compare::upcoming(reader);
    if (first == "random" || first == "sorted" || first == "reversed" || first == "equal" ||
        first == "rotated") {
        return readGenerator(reader, instance);
    }
    if (first == "stack") {
        return compare::fail(reader, "'stack' may come once, before the list");
    }
    if (!first.empty() && first[0] != '-' && first[0] != '+' &&
        (first[0] < '0' || first[0] > '9')) {
        return compare::fail(reader,
                             "expected a list of numbers or one of the generators "
                             "random, sorted, reversed, equal, rotated; found " +
                                 compare::shown(std::string(first)));
    }
    // Read into a list kept from one instance to the next, so that it grows
    // once, then copied at its length.
    static std::vector<int> values;
    values.clear();
    do {
        int value = 0;
        if (!compare::readInt(
                reader, compare::What::ranked("the ", values.size() + 1, " number of the list"),
                -2147483648LL, 2147483647LL, value)) {
            return false;
        }
        values.push_back(value);
    } while (!compare::atEnd(reader));
    instance.values.assign(values.begin(), values.end());
    return true;
}

// Fills in the values of a generator line.
void generate(Instance& instance) {
    const size_t n = static_cast<size_t>(instance.count);
    if (instance.source == Source::List) {
        return;
    }
    instance.values.assign(n, 1);
    if (instance.source == Source::Sorted) {
        for (size_t k = 0; k < n; k++) {
            instance.values[k] = static_cast<int>(k) + 1;
        }
    } else if (instance.source == Source::Reversed) {
        for (size_t k = 0; k < n; k++) {
            instance.values[k] = static_cast<int>(n - k);
        }
    } else if (instance.source == Source::Rotated) {
        instance.values[0] = static_cast<int>(n);
        for (size_t k = 1; k < n; k++) {
            instance.values[k] = static_cast<int>(k);
        }
    } else if (instance.source == Source::Random) {
        // The engine's sequence is fixed by the standard, so a seed gives the
        // same list everywhere; of 64 random bits the remainder's bias is
        // below 10^-10.
        std::mt19937_64 engine(static_cast<uint64_t>(instance.seed));
        for (size_t k = 0; k < n; k++) {
            instance.values[k] = static_cast<int>(engine() % RANDOM_LIMIT);
        }
    }
}

// What the instance is, for the heading.
std::string describe(const Instance& instance) {
    const std::string n = std::to_string(instance.values.size());
    switch (instance.source) {
        case Source::Random:
            return "random " + n + ", seed " + std::to_string(instance.seed) + " (values 0 to " +
                   std::to_string(RANDOM_LIMIT - 1) + ")";
        case Source::Sorted:
            return "sorted " + n + " (1 to " + n + ")";
        case Source::Reversed:
            return "reversed " + n + " (" + n + " down to 1)";
        case Source::Equal:
            return "equal " + n + (n == "1" ? " (1 copy of 1)" : " (" + n + " copies of 1)");
        case Source::Rotated:
            return "rotated " + n + " (" + n + ", then 1 to " +
                   std::to_string(instance.values.size() - 1) + ")";
        case Source::List:
            break;
    }
    return instance.values.size() == 1 ? "1 value" : n + " values";
}

// A sorted list as a table shows it: all of it up to 8 values, else its
// first five and last two.
std::string shownValues(const std::vector<int>& values) {
    std::string text;
    const size_t n = values.size();
    for (size_t k = 0; k < n; k++) {
        if (n > 8 && k == 5) {
            text += " ...";
            k = n - 2;
        }
        text += (k == 0 ? "" : " ") + std::to_string(values[k]);
    }
    return text;
}

compare::Outcome judge(const std::vector<int>& sorted, const std::vector<int>& reference) {
    compare::Outcome outcome;
    if (compare::wordsShown()) {
        outcome.answer = shownValues(sorted);
    }
    std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> first =
        std::mismatch(sorted.begin(), sorted.end(), reference.begin());
    if (first.first == sorted.end()) {
        outcome.verdict = "agrees";
        return outcome;
    }
    outcome.verdict = "differs at index " + std::to_string(first.first - sorted.begin()) + ": " +
                      std::to_string(*first.first) + ", std::sort has " +
                      std::to_string(*first.second);
    outcome.agrees = false;
    return outcome;
}

// The stack's limits as getrlimit gave them, read once: only limitStack
// changes them in this process, and only the soft one, so that a process
// that runs many sorts (the hunt's child) calls setrlimit only when the
// size changes.
struct StackLimits {
    bool known = false;
    rlimit limits = {};
};

StackLimits& stackLimits() {
    static StackLimits stack = [] {
        StackLimits read;
        read.known = getrlimit(RLIMIT_STACK, &read.limits) == 0;
        return read;
    }();
    return stack;
}

// Runs in the method's child process before it sorts. The stack limit is
// checked whenever the stack grows, so it holds for the sort that follows.
void limitStack(int stackKiB) {
    if (compare::counting) {
        return;  // the counting build's stack is not the one measured
    }
    StackLimits& stack = stackLimits();
    if (!stack.known) {
        return;
    }
    rlimit wanted = stack.limits;
    rlim_t size = static_cast<rlim_t>(stackKiB) * 1024;
    wanted.rlim_cur =
        wanted.rlim_max == RLIM_INFINITY || size < wanted.rlim_max ? size : wanted.rlim_max;
    if (wanted.rlim_cur != stack.limits.rlim_cur && setrlimit(RLIMIT_STACK, &wanted) == 0) {
        stack.limits = wanted;
    }
}

// The stack in KiB a method will get: the instance's, or the system's hard
// limit when that is lower.
long long stackGiven(int stackKiB) {
    const StackLimits& stack = stackLimits();
    if (stack.known && stack.limits.rlim_max != RLIM_INFINITY &&
        stack.limits.rlim_max / 1024 < static_cast<rlim_t>(stackKiB)) {
        return static_cast<long long>(stack.limits.rlim_max / 1024);
    }
    return stackKiB;
}

// Every quicksort sorts arr[low] .. arr[high] of a fresh copy; in the
// counting build its comparisons of two values are counted, and how deep
// its recursion goes in calls.
compare::Outcome runQuicksort(const Instance& instance, const std::vector<int>& reference,
                              void (*quicksort)(int[], int, int)) {
    limitStack(instance.stackKiB);
    // Only the counting build links the tracing's hooks: the other builds
    // sort the values as they are.
    if constexpr (!compare::counting) {
        std::vector<int> values = instance.values;
        quicksort(values.data(), 0, static_cast<int>(values.size()) - 1);
        compare::Outcome outcome = judge(values, reference);
        if (compare::wordsShown()) {
            outcome.work = "counted in the counting build";
        }
        return outcome;
    } else {
        // The counting build sorts the values' ranks lifted by LIFT: the
        // same order and the same ties, so every comparison comes out as it
        // would on the values and the sort makes the same moves and calls;
        // but a comparison of two values now has an operand of LIFT or more,
        // which no index or count of the sort reaches (at most 10^7), and
        // the compilers' comparison tracing (compared_values.h) counts those
        // alone.
        constexpr int LIFT = 1 << 30;
        std::vector<int> values(instance.values.size());
        for (size_t k = 0; k < values.size(); k++) {
            values[k] = LIFT + static_cast<int>(std::lower_bound(reference.begin(), reference.end(),
                                                                 instance.values[k]) -
                                                reference.begin());
        }
        compare::watch(quicksort);
        testsupport::countComparisonsFrom(LIFT);
        quicksort(values.data(), 0, static_cast<int>(values.size()) - 1);
        long long comparisons = testsupport::countedComparisons();
        for (int& value : values) {
            value = reference[static_cast<size_t>(value - LIFT)];
        }
        compare::Outcome outcome = judge(values, reference);
        outcome.work = compare::counted(comparisons, "comparison", "comparisons") + ", " +
                       compare::counted(compare::deepest(), "call", "calls") + " deep";
        return outcome;
    }
}

compare::Outcome runLibrarySort(const Instance& instance, const std::vector<int>& reference) {
    limitStack(instance.stackKiB);
    std::vector<int> values = instance.values;
    // Only the counting build counts the comparisons: the plain build times
    // the library's sort as it is.
    long long comparisons = 0;
    if (compare::counting) {
        std::sort(values.begin(), values.end(), [&comparisons](int a, int b) {
            comparisons++;
            return a < b;
        });
    } else {
        std::sort(values.begin(), values.end());
    }
    compare::Outcome outcome = judge(values, reference);
    // Its recursion is inside the library, which is compiled without the
    // instrumentation that counts the quicksorts' calls.
    if (compare::wordsShown()) {
        outcome.work =
            compare::counted(comparisons, "comparison", "comparisons") + ", depth not observable";
    }
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): each partition, read in the quicksort's own
// frame right after its partition function returned: the range, the
// pivot's final place and value, the recursion depth, and the array (up to
// 64 values).

constexpr size_t SHOWN_VALUES = 64;

// The number of values the methods sort: a generator line's count, before
// its values are made.
size_t listSize(const Instance& instance) {
    return instance.source == Source::List ? instance.values.size()
                                           : static_cast<size_t>(instance.count);
}

void buildPartitions(const Instance& instance, const std::vector<compare::Record>& records,
                     compare::Trace& trace) {
    long long deepest = 0;
    // The last partition at each depth: a call's parent is the call that
    // partitioned just above it, recorded before it recursed.
    std::vector<long long> lastAt;
    for (const compare::Record& record : records) {
        long long low = record.number(0);
        long long high = record.number(1);
        long long position = record.number(2);
        long long pivot = record.number(3);
        long long depth = record.number(4);
        deepest = std::max(deepest, depth);
        std::vector<compare::Value> values = {
            compare::number("low", low), compare::number("high", high),
            compare::number("pivot", pivot), compare::number("position", position),
            compare::number("depth", depth)};
        std::string line = "arr[" + std::to_string(low) + ".." + std::to_string(high) +
                           "]: pivot " + std::to_string(pivot) + " ends at " +
                           std::to_string(position) + " (depth " + std::to_string(depth) + ")";
        if (listSize(instance) <= SHOWN_VALUES) {
            std::vector<long long> array = record.numbers(5);
            values.push_back(compare::numbers("array", array));
            line += ":";
            for (long long value : array) {
                line += " " + std::to_string(value);
            }
        }
        size_t level = depth > 0 ? static_cast<size_t>(depth) : 1;
        long long parent = level >= 2 && level - 2 < lastAt.size() ? lastAt[level - 2] : 0;
        long long step = trace.add(compare::StepKind::Partition, static_cast<int>(depth) - 1,
                                   parent, line, values);
        lastAt.resize(level);
        lastAt[level - 1] = step;
    }
    trace.footer.push_back("deepest partition: depth " + std::to_string(deepest));
}

// A quicksort's calls go one deeper than its deepest partition (the calls
// on a range of one value or none partition nothing).
std::string depthAgrees(const compare::Trace& trace, const compare::Row& row) {
    long long deep = compare::numberBefore(row.work, " calls deep");
    long long deepest = 0;
    for (const compare::Step& step : trace.steps) {
        deepest = std::max(deepest, static_cast<long long>(step.depth) + 1);
    }
    if (deep < 0 || deep == deepest + 1) {
        return "";
    }
    return "its deepest partition is at depth " + std::to_string(deepest) + ", the run went " +
           std::to_string(deep) + " calls deep";
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    const size_t n = listSize(instance);
    std::string array = n <= SHOWN_VALUES && n > 0 ? "*arr@" + std::to_string(n) : "low";
    std::vector<compare::Tracer> made = {
        compare::untraced("std::sort", "std::sort is not a course method"),
        compare::tracer("quicksort_two_pointer", compare::Picture::Partitions,
                        {{"partition",
                          "two_pointer::quicksort",
                          "quicksort(arr, low, right - 1);",
                          {"low", "high", "right", "arr[right]", "$depth", array}}},
                        buildPartitions, instance),
        compare::tracer("quicksort_mark_scan", compare::Picture::Partitions,
                        {{"partition",
                          "mark_scan::quickSort",
                          "quickSort(arr, low, index - 1);",
                          {"low", "high", "index", "arr[index]", "$depth", array}}},
                        buildPartitions, instance),
        compare::tracer("quicksort_hole_fill", compare::Picture::Partitions,
                        {{"partition",
                          "hole_fill::quickSort",
                          "quickSort(arr, low, index - 1);",
                          {"low", "high", "index", "arr[index]", "$depth", array}}},
                        buildPartitions, instance),
    };
    for (size_t k = 1; k < made.size(); k++) {
        made[k].agrees = depthAgrees;
    }
    return made;
}

// The list the methods sort and its sorted copy, which the methods' runs
// share: a list as given (which outlives the methods), or a generator
// line's copy with its values made.
struct Sorted {
    Instance generated;
    const Instance* instance = nullptr;
    std::vector<int> reference;
};

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& given) {
    auto sorted = std::make_shared<Sorted>();
    sorted->instance = &given;
    if (given.source != Source::List) {
        sorted->generated = given;
        generate(sorted->generated);
        sorted->instance = &sorted->generated;
    }
    const Instance& instance = *sorted->instance;
    sorted->reference = instance.values;
    std::sort(sorted->reference.begin(), sorted->reference.end());

    std::vector<compare::Method> list;
    list.reserve(4);
    list.push_back({"std::sort", "the library's sort", true, "",
                    [sorted] { return runLibrarySort(*sorted->instance, sorted->reference); }});
    list.push_back({"quicksort_two_pointer", "first pivot, two pointers", true, "", [sorted] {
                        return runQuicksort(*sorted->instance, sorted->reference,
                                            two_pointer::quicksort);
                    }});
    list.push_back({"quicksort_mark_scan", "first pivot, scan behind a mark", true, "", [sorted] {
                        return runQuicksort(*sorted->instance, sorted->reference,
                                            mark_scan::quickSort);
                    }});
    list.push_back({"quicksort_hole_fill", "first pivot, fill the hole", true, "", [sorted] {
                        return runQuicksort(*sorted->instance, sorted->reference,
                                            hole_fill::quickSort);
                    }});
    if (!compare::wordsShown()) {
        return {"", std::move(list)};
    }

    long long stackKiB = stackGiven(instance.stackKiB);
    std::string stack = "stack " + std::to_string(stackKiB) + " KiB";
    if (stackKiB < instance.stackKiB) {
        stack += " (the system's limit; asked for " + std::to_string(instance.stackKiB) + ")";
    }
    std::string heading =
        "sort: " + describe(instance) + "; reference: std::sort; " + stack + " for each method";
    return {heading, std::move(list)};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes every list of n values from 0..m, by
// n + m, then n, ascending; the random lists have up to 60 values.

std::string writeInstance(const Instance& instance) {
    const std::string n = std::to_string(instance.count);
    switch (instance.source) {
        case Source::Random:
            return "random " + n + " " + std::to_string(instance.seed) + "\n";
        case Source::Sorted:
            return "sorted " + n + "\n";
        case Source::Reversed:
            return "reversed " + n + "\n";
        case Source::Equal:
            return "equal " + n + "\n";
        case Source::Rotated:
            return "rotated " + n + "\n";
        case Source::List:
            break;
    }
    std::string text;
    compare::appendNumbers(text, instance.values);
    return text += '\n';
}

constexpr int ENUMERATED_SUM = 10;  // the largest n + m enumerated

Instance listOf(const std::vector<int>& values) {
    Instance instance;
    instance.values = values;
    return instance;
}

compare::HuntPlan<Instance> huntPlan(const Instance&, const std::vector<std::string>&) {
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        compare::everyList(n, 0, m, [&](const std::vector<int>& values) {
            if (compare::ofLargest(*std::max_element(values.begin(), values.end()), m)) {
                out.push_back(listOf(values));
            }
        });
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [](compare::Random& random, long round) {
        const int n = 1 + static_cast<int>(round / 64 % 60);
        const int m = 3 + static_cast<int>(round / 3840 % 100);
        std::vector<int> values;
        values.reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; k++) {
            values.push_back(random.between(0, m));
        }
        return listOf(values);
    };
    hunt.shrinks = [](const Instance& instance) {
        std::vector<Instance> smaller;
        compare::shrinkList(
            instance, [](Instance& at) -> std::vector<int>& { return at.values; }, 0, 1, smaller);
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.values.size()), "value", "values");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "values"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: the generator lines of the instance format, one family
// each, from 16 values; a random list's seed is drawn from the growth's.

// What the opening comment of every quicksort states, for one of them.
constexpr compare::Claim quicksortClaim(const char* name, const char* file, const char* family) {
    const std::string_view named = family;
    if (named == "sorted" || named == "equal") {
        return {name,
                family,
                file,
                "O(n^2) in the worst case (an already sorted array, or all values equal)",
                compare::Cost::Square,
                compare::Stated::WorstCase};
    }
    if (!named.empty()) {
        return {name,
                family,
                file,
                "O(n^2) in the worst case",
                compare::Cost::Square,
                compare::Stated::Bound};
    }
    return {name,
            family,
            file,
            "O(n log n) comparisons on average",
            compare::Cost::NLogN,
            compare::Stated::Average};
}

constexpr const char* TWO_POINTER = "ch2/quicksort_two_pointer.cpp";
constexpr const char* MARK_SCAN = "ch2/quicksort_mark_scan.cpp";
constexpr const char* HOLE_FILL = "ch2/quicksort_hole_fill.cpp";

constexpr compare::Claim CLAIMS[] = {
    {"std::sort", "", "", "std::sort makes O(n log n) comparisons", compare::Cost::NLogN,
     compare::Stated::Bound},
    quicksortClaim("quicksort_two_pointer", TWO_POINTER, ""),
    quicksortClaim("quicksort_two_pointer", TWO_POINTER, "sorted"),
    quicksortClaim("quicksort_two_pointer", TWO_POINTER, "equal"),
    quicksortClaim("quicksort_two_pointer", TWO_POINTER, "reversed"),
    quicksortClaim("quicksort_two_pointer", TWO_POINTER, "rotated"),
    quicksortClaim("quicksort_mark_scan", MARK_SCAN, ""),
    quicksortClaim("quicksort_mark_scan", MARK_SCAN, "sorted"),
    quicksortClaim("quicksort_mark_scan", MARK_SCAN, "equal"),
    quicksortClaim("quicksort_mark_scan", MARK_SCAN, "reversed"),
    quicksortClaim("quicksort_mark_scan", MARK_SCAN, "rotated"),
    quicksortClaim("quicksort_hole_fill", HOLE_FILL, ""),
    quicksortClaim("quicksort_hole_fill", HOLE_FILL, "sorted"),
    quicksortClaim("quicksort_hole_fill", HOLE_FILL, "equal"),
    quicksortClaim("quicksort_hole_fill", HOLE_FILL, "reversed"),
    quicksortClaim("quicksort_hole_fill", HOLE_FILL, "rotated"),
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of sort.cpp no longer quotes its program's opening comment");

compare::Family<Instance> generated(const char* name, const char* what, Source source) {
    return {name, what, source == Source::Random, [source](long n, compare::Random& random) {
                Instance instance;
                instance.source = source;
                instance.count = static_cast<int>(n);
                instance.seed = random.between(0, 2147483646);
                return instance;
            }};
}

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("value", "values", 16, MAX_COUNT, CLAIMS);
    plan.families = {
        generated("random", "N values drawn from 0 to 999999999", Source::Random),
        generated("sorted", "1, 2, ..., N: the quicksorts' worst case", Source::Sorted),
        generated("rotated", "N, then 1 to N - 1: a recursion N calls deep", Source::Rotated),
        generated("equal", "N copies of 1", Source::Equal),
        generated("reversed", "N, N - 1, ..., 1", Source::Reversed),
    };
    return plan;
}

// The learner's function: sorts the list in place, on the instance's stack.
const compare::Yours<void(std::vector<int>&)> yours("sortValues", {"arr"},
                                                    "sorts arr in place, ascending");

decltype(yours)::Call yoursOn(const Instance& given) {
    Instance instance = given;
    generate(instance);
    decltype(yours)::Call call;
    call.arguments = {instance.values};
    call.stackKiB = instance.stackKiB;
    call.judge = [instance](std::vector<int>& arr) {
        std::vector<int> reference = instance.values;
        std::sort(reference.begin(), reference.end());
        // judge() compares the sorted list's own values: a shorter list
        // would pass as its start.
        if (arr.size() != reference.size()) {
            compare::Outcome outcome;
            outcome.answer = shownValues(arr);
            outcome.verdict =
                "differs: " +
                compare::counted(static_cast<long long>(arr.size()), "value", "values") + ", not " +
                std::to_string(reference.size());
            outcome.agrees = false;
            return outcome;
        }
        return judge(arr, reference);
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

// Gray-level segmentation of one sequence by the course's two programs:
// the storage-optimal segments of the dynamic programme and the fixed
// groups of at most 8 values.
//
// Method: a segment of j values whose largest needs b bits costs j b bits
// plus an 11-bit header, and holds at most 256 values. Both programs'
// segments are priced by that rule. The reference enumerates every way to
// cut the sequence (2^(n-1) of them), so it checks sequences of at most 20
// values. The fixed groups are no search: their row says how many bits they
// waste. (The fixed program's own total adds each group's width, not its
// width times its size; its row shows that figure too.)
//
// Cost of the reference: O(2^n n) time, O(n) space.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace optimal {
// The program's own main is renamed while it is included, so it becomes an ordinary function in
// the namespace. A header that the program includes must already have been included above at
// global scope, or its declarations would land inside the namespace.
#define main gray_segment_dp_main
#include "ch3/gray_segment_dp.cpp"
#undef main
}  // namespace optimal

namespace fixed {
#define main gray_segment_fixed_main
#include "ch3/gray_segment_fixed.cpp"
#undef main
}  // namespace fixed

namespace {

const compare::Problem problem = {
    "segment",
    "Gray-level segmentation: the gray values of the sequence, 0 to 255, in\n"
    "order, any number to a line; 1 to 100000 values. A segment of j values whose\n"
    "largest needs b bits costs j b + 11 bits, and holds at most 256 values (the\n"
    "dynamic programme's segments are that long at most; the fixed groups hold 8).\n"
    "The reference tries every way to cut the sequence, so it checks sequences of\n"
    "at most 20 values. The fixed groups' row gives their storage size by that\n"
    "rule; \"(it prints N)\" is the total the program itself prints, which adds each\n"
    "group's width plus 11 once instead of its width times its size: it is not a\n"
    "storage size, and no sign that the groups beat the optimum.",
    "# gray values\n"
    "10 12 15 255 1 2 1 0 3 1\n",
};

constexpr int MAX_VALUES = 100000;
// With 20 values the reference goes through 2^19 = 524288 cuts, and each further value doubles
// that. The verdicts and the heading spell out "20" in their text, so they have to change along
// with this constant.
constexpr int MAX_ENUMERATED = 20;
constexpr int HEADER_BITS = 11;
constexpr int MAX_SEGMENT = 256;
// No real cost can equal this value, since even one segment of one value takes 1 + 11 = 12 bits.
constexpr int UNSET = -1;  // a cell of the dynamic programme not yet filled

struct Instance {
    std::vector<int> p;
};

// Appends values until the input ends. The limit is tested before the next value is read, so value
// 100001 is refused without being parsed. k counts from 1 because it goes into the message as an
// ordinal.
bool readInstance(compare::Reader& reader, Instance& instance) {
    while (!compare::atEnd(reader)) {
        int k = static_cast<int>(instance.p.size()) + 1;
        if (k > MAX_VALUES) {
            return compare::fail(reader, "more than " + std::to_string(MAX_VALUES) + " values");
        }
        int value = 0;
        if (!compare::readInt(reader,
                              "the " + compare::ordinal(static_cast<size_t>(k)) + " gray value", 0,
                              255, value)) {
            return false;
        }
        instance.p.push_back(value);
    }
    return true;
}

// Counts how often the value can be halved before it reaches 1, plus one. 0 and 1 skip the loop
// and take 1 bit, 10 goes 5, 2, 1 and takes 4, and 255 takes 8.
int bitsOf(int value) {
    int bits = 1;
    while (value > 1) {
        bits++;
        value /= 2;
    }
    return bits;
}

// The two vectors run in parallel: entry k of each describes segment k, in the order of the
// sequence. Whoever fills one must fill the other to the same length, because storage indexes
// widths by the positions of sizes.
struct Segments {
    std::vector<int> sizes;
    std::vector<int> widths;  // bits per value of each segment
};

// The storage of the segments by the shared rule, and a check that they
// cover the sequence with the width each one needs.
long long storage(const Instance& instance, const Segments& segments, bool& valid) {
    long long bits = 0;
    // This position carries on from one segment to the next, so the lengths alone decide which
    // values each segment holds.
    size_t at = 0;
    valid = true;
    for (size_t k = 0; k < segments.sizes.size(); k++) {
        int size = segments.sizes[k];
        int needed = 0;
        for (int j = 0; j < size && at < instance.p.size(); j++, at++) {
            needed = bitsOf(instance.p[at]) > needed ? bitsOf(instance.p[at]) : needed;
        }
        // A width larger than needed is still valid, because the values fit. The waste shows up in
        // the bits instead, and so in the comparison with the reference. A width that is too
        // small, or a length outside 1 to 256, makes the whole answer invalid.
        valid = valid && size >= 1 && size <= MAX_SEGMENT && segments.widths[k] >= needed;
        // In the sample input, 10 12 15 as one segment costs 3 x 4 + 11 = 23 bits.
        bits += static_cast<long long>(size) * segments.widths[k] + HEADER_BITS;
    }
    // Segments that end too early leave the position short of the sequence's length, and the
    // answer is then invalid.
    valid = valid && at == instance.p.size();
    return bits;
}

// The least storage of any cut into segments, by every cut.
long long leastStorage(const Instance& instance, Segments& best) {
    // There must be at least one value, since the number of cuts is computed from n - 1.
    const size_t n = instance.p.size();
    long long least = -1;
    // Bit k of cuts set means that a segment ends after value k. For the sample input, cuts = 12
    // has bits 2 and 3 set and gives lengths 3, 1 and 6 with widths 4, 8 and 2: 23 + 19 + 23 = 65
    // bits, the least possible.
    for (unsigned long cuts = 0; cuts < (1ul << (n - 1)); cuts++) {
        Segments segments;
        int size = 0;
        int width = 0;
        for (size_t k = 0; k < n; k++) {
            size++;
            width = bitsOf(instance.p[k]) > width ? bitsOf(instance.p[k]) : width;
            // The last value closes a segment whatever the bits say, so every cut covers the whole
            // sequence. The 256-value limit needs no test here, as a caller passes at most 20
            // values.
            if (k + 1 == n || (cuts >> k & 1ul) != 0) {
                segments.sizes.push_back(size);
                segments.widths.push_back(width);
                size = 0;
                width = 0;
            }
        }
        bool valid = true;
        long long bits = storage(instance, segments, valid);
        // A negative least means that no cut has been priced yet. The comparison is strict, so
        // among equally cheap cuts the first one found is kept; cut 0, the whole sequence as one
        // segment, comes first.
        if (least < 0 || bits < least) {
            least = bits;
            best = segments;
        }
    }
    return least;
}

std::string describe(long long bits, const Segments& segments) {
    std::string text =
        std::to_string(bits) + " bits, " +
        compare::counted(static_cast<long long>(segments.sizes.size()), "segment", "segments");
    std::string sizes;
    // Only the first 12 lengths are listed, with dots after them if there are more, so a sequence
    // of 100000 values still gives a short row.
    for (size_t k = 0; k < segments.sizes.size() && k < 12; k++) {
        sizes += (k == 0 ? "" : " ") + std::to_string(segments.sizes[k]);
    }
    if (segments.sizes.size() > 12) {
        sizes += " ...";
    }
    return text + " (sizes " + sizes + ")";
}

// Prices the segments and compares them with the reference, where a negative reference means that
// none was computed. exact is true for a method that must reach the optimum, and only changes the
// wording: costing more than the reference clears agrees either way.
compare::Outcome judge(const Instance& instance, const Segments& segments, long long reference,
                       bool exact) {
    compare::Outcome outcome;
    bool valid = true;
    long long bits = storage(instance, segments, valid);
    outcome.answer = describe(bits, segments);
    // Validity is tested first because it needs no reference, so segments that do not fit are
    // reported for long sequences too. Past this test the bits cannot be below an enumerated
    // reference, which is what lets the last branch speak of "more" bits.
    if (!valid) {
        outcome.verdict = "wrong: the segments do not hold the sequence";
        outcome.agrees = false;
    } else if (reference < 0) {
        outcome.verdict = "not checked: more than 20 values";
    } else if (bits == reference) {
        outcome.verdict = exact ? "agrees" : "reaches the optimum";
    } else if (exact) {
        outcome.verdict = "differs: the least storage is " + std::to_string(reference);
        outcome.agrees = false;
    } else {
        outcome.verdict = compare::counted(bits - reference, "bit", "bits") + " more (" +
                          compare::percentOf(bits, reference) + " of the optimum)";
        outcome.agrees = false;
    }
    return outcome;
}

compare::Outcome runOptimal(const Instance& instance, long long reference) {
    // Compress and TraceBack take the index of the last value, not the number of values.
    const int last = static_cast<int>(instance.p.size()) - 1;
    const size_t n = instance.p.size();
    // Every cell starts unset, so the cells it filled can be counted.
    std::vector<int> s(n, UNSET);
    std::vector<int> l(n, 0);
    std::vector<int> b(n, 0);
    optimal::Compress(last, instance.p.data(), s.data(), l.data(), b.data());
    long long filled = 0;
    for (int cost : s) {
        filled += cost != UNSET ? 1 : 0;
    }
    // TraceBack works on the arrays that Compress filled, so it has to come second. Afterwards the
    // first m entries of l and b are read as the lengths and widths of the segments, no longer as
    // table cells.
    int m = optimal::TraceBack(last, l.data(), b.data());
    Segments segments;
    for (size_t k = 0; k < static_cast<size_t>(m); k++) {
        segments.sizes.push_back(l[k]);
        segments.widths.push_back(b[k]);
    }
    compare::Outcome outcome = judge(instance, segments, reference, true);
    bool valid = true;
    // The program's claimed least cost, its last cell, must equal the price of the segments it
    // traced back. This is tested only while agrees still holds, so that an earlier verdict is not
    // overwritten.
    if (outcome.agrees && storage(instance, segments, valid) != s[n - 1]) {
        outcome.verdict = "wrong: its least length " + std::to_string(s[n - 1]) +
                          " is not the storage of its segments";
        outcome.agrees = false;
    }
    outcome.work = compare::counted(filled, "cell", "cells") + " filled";
    return outcome;
}

compare::Outcome runFixed(const Instance& instance, long long reference) {
    const size_t n = instance.p.size();
    // The sizes of the groups, then their widths.
    std::vector<int> groups(2 * n, 0);
    // One buffer serves as two arrays of n entries each, which is room enough even if each value
    // formed its own group. It starts as zeros, and the loop below takes the first size of 0 as
    // the end of the groups.
    int* sizes = groups.data();
    int* widths = groups.data() + n;
    // The captured output may already hold text from before, so its length is noted here and only
    // what compress adds is searched for the total.
    size_t before = compare::printed().size();
    fixed::compress(static_cast<int>(n), instance.p.data(), sizes, widths);
    std::string report = compare::printed().substr(before);
    Segments segments;
    for (size_t k = 0; k < n && sizes[k] > 0; k++) {
        segments.sizes.push_back(sizes[k]);
        segments.widths.push_back(widths[k]);
    }
    compare::Outcome outcome = judge(instance, segments, reference, false);
    // Its own total, the first figure it prints, counts each width once.
    const std::string tag = "最小长度：";
    // Both the position found and the tag's size count bytes, so their sum lands just behind the
    // tag although its characters are not ASCII. atol then reads the digits and stops at the first
    // other character. Without the tag the answer is left as it is.
    size_t at = report.find(tag);
    if (at != std::string::npos) {
        outcome.answer +=
            " (it prints " + std::to_string(atol(report.c_str() + at + tag.size())) + ")";
    }
    outcome.work =
        compare::counted(static_cast<long long>(segments.sizes.size()), "group", "groups") +
        " formed";
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h). The dynamic programme: each position as
// Compress has settled it (read where it prints its line), its least cost
// and the length and width of its best last segment, as the cells of a
// table of three rows; then each step of TraceBack's walk from the last
// value. The fixed groups: each group as compress closes it.

constexpr size_t SHOWN_VALUES = 64;

// The numbers of a record follow the order of the expressions listed in tracers: position, length
// and width for both events, then the cost for "cell" alone. Changing that list means changing the
// indices here.
void buildTable(const Instance& instance, const std::vector<compare::Record>& records,
                compare::Trace& trace) {
    trace.hasGrid = true;
    compare::Grid& grid = trace.grid;
    grid.rows = {"least bits", "last length", "bits each"};
    grid.columnTitle = "position";
    grid.cells.assign(3, {});
    for (const compare::Record& record : records) {
        long long i = record.number(0);
        long long length = record.number(1);
        long long bits = record.number(2);
        // A record whose position lies outside the sequence is skipped, since the position indexes
        // both the values and the grid.
        if (i < 0 || static_cast<size_t>(i) >= instance.p.size()) {
            continue;
        }
        std::string first = std::to_string(i - length + 1);
        std::string range =
            length == 1 ? "position " + first : "positions " + first + ".." + std::to_string(i);
        if (record.event == "cell") {
            long long cost = record.number(3);
            // Columns are added up to position i, with a zero in each row, so the rows stay as
            // long as the list of columns.
            while (grid.columns.size() <= static_cast<size_t>(i)) {
                size_t at = grid.columns.size();
                grid.columns.push_back(std::to_string(at));
                for (std::vector<long long>& row : grid.cells) {
                    row.push_back(0);
                }
            }
            grid.cells[0][static_cast<size_t>(i)] = cost;
            grid.cells[1][static_cast<size_t>(i)] = length;
            grid.cells[2][static_cast<size_t>(i)] = bits;
            // The cost of the prefix before the last segment, as filled.
            std::string before;
            // A segment that starts at position 0 has no prefix. In the sample input, position 3
            // (gray 255) has a last segment of length 1, so its text names positions 0..2 at 23
            // bits, and 23 + 19 gives its cost of 42.
            if (i - length >= 0) {
                before = "positions 0.." + std::to_string(i - length) + " at " +
                         std::to_string(grid.cells[0][static_cast<size_t>(i - length)]) + ", then ";
            }
            trace.add(compare::StepKind::Cell, 0, 0,
                      "position " + std::to_string(i) + " (gray " +
                          std::to_string(instance.p[static_cast<size_t>(i)]) + "): least " +
                          std::to_string(cost) + " bits: " + before + "a segment of " + range +
                          ", " + std::to_string(length) + " x " + std::to_string(bits) + " + " +
                          std::to_string(HEADER_BITS) + " bits",
                      {compare::number("row", 0), compare::number("col", i),
                       compare::number("value", cost), compare::number("length", length),
                       compare::number("bits", bits)});
        } else if (record.event == "back") {
            // The path runs through row 1, the lengths, because the length is what leads to the
            // next stop. For the sample input it visits positions 9, 3 and 2: 9 - 6 = 3, 3 - 1 =
            // 2, and 2 - 3 is negative, which ends the walk.
            grid.path.push_back({1, static_cast<int>(i)});
            trace.add(compare::StepKind::Path, 0, 0,
                      "back at position " + std::to_string(i) + ": a segment of " + range + ", " +
                          std::to_string(bits) + " bits each" +
                          (i - length >= 0 ? ", then back at position " + std::to_string(i - length)
                                           : ", the first segment"),
                      {compare::number("row", 1), compare::number("col", i),
                       compare::number("length", length), compare::number("bits", bits)});
        }
    }
}

// Turns each closed group into one step. As in buildTable, the indices follow the order of the
// expressions listed in tracers.
void buildGroups(const Instance& instance, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    for (const compare::Record& record : records) {
        long long group = record.number(0);
        long long size = record.number(1);
        long long bits = record.number(2);
        long long largest = record.number(3);
        // The program's i stands one past the group's last value when the group is closed, so the
        // last position is i - 1 and the first follows from the size.
        long long high = record.number(4) - 1;
        long long low = high - size + 1;
        if (low < 0 || static_cast<size_t>(high) >= instance.p.size()) {
            continue;
        }
        // The price by the shared rule, set beside what the program adds to its own total: 8
        // values of 8 bits are stored in 8 x 8 + 11 = 75 bits, while the printed total grows by 8
        // + 11 = 19.
        long long stored = size * bits + HEADER_BITS;
        std::vector<compare::Value> values = {
            compare::number("low", low),         compare::number("high", high),
            compare::number("size", size),       compare::number("bits", bits),
            compare::number("largest", largest), compare::number("depth", 1)};
        // The first place of its largest value: the mark of the picture.
        for (long long k = low; k <= high; k++) {
            if (instance.p[static_cast<size_t>(k)] == largest) {
                values.push_back(compare::number("position", k));
                break;
            }
        }
        // The step carries a copy of the whole sequence only if it has at most 64 values;
        // otherwise each group would repeat a long array.
        if (instance.p.size() <= SHOWN_VALUES) {
            values.push_back(compare::numbers(
                "array", std::vector<long long>(instance.p.begin(), instance.p.end())));
        }
        trace.add(compare::StepKind::Partition, 0, 0,
                  "group " + std::to_string(group + 1) + ": positions " + std::to_string(low) +
                      ".." + std::to_string(high) + ", " + std::to_string(size) +
                      " values, the largest " + std::to_string(largest) + " needs " +
                      std::to_string(bits) + " bits: stored in " + std::to_string(size) + " x " +
                      std::to_string(bits) + " + " + std::to_string(HEADER_BITS) + " = " +
                      std::to_string(stored) + " bits (its printed total adds " +
                      std::to_string(bits) + " + " + std::to_string(HEADER_BITS) + ")",
                  values);
    }
}

// Each watched place has an event name, a function, a piece of that function's source text and the
// expressions to record there. The text is quoted from the programs, so an edit to one of those
// lines has to be repeated here.
std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::tracer("gray_segment_dp", compare::Picture::Grid,
                        {{"cell", "optimal::Compress", "printf(", {"i", "l[i]", "b[i]", "s[i]"}},
                         {"back",
                          "optimal::TraceBack",
                          "temp_l[static_cast<size_t>(i)] = l[k];",
                          {"k", "l[k]", "b[k]"}}},
                        buildTable, instance),
        compare::tracer(
            "gray_segment_fixed", compare::Picture::Partitions,
            {{"group",
              "fixed::compress",
              "totalBits += bitLengths[segmentsCount] + 11;",
              {"segmentsCount", "segmentSize", "bitLengths[segmentsCount]", "maxVal", "i"}}},
            buildGroups, instance),
    };
    // The indices depend on the order of the list above. The dynamic programme's work counts its
    // settled cells and leaves out the steps of the walk back; the fixed program's work counts its
    // groups.
    made[0].workSteps = compare::stepsOfKind(compare::StepKind::Cell);
    made[1].workSteps = compare::stepsOfKind(compare::StepKind::Partition);
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    const size_t n = instance.p.size();
    Segments best;
    // The reference is computed once and copied into both methods. They hold the instance by
    // reference, however, so it must outlive the returned list. -1 marks a sequence too long to
    // enumerate, and best then stays empty and is not described.
    const long long reference = n <= MAX_ENUMERATED ? leastStorage(instance, best) : -1;

    std::vector<compare::Method> list;
    list.push_back({"gray_segment_dp", "dynamic programme", true, "",
                    [&instance, reference] { return runOptimal(instance, reference); }});
    list.push_back({"gray_segment_fixed", "groups of at most 8", false, "",
                    [&instance, reference] { return runFixed(instance, reference); }});

    std::string heading =
        "segment: " + compare::counted(static_cast<long long>(n), "value", "values") +
        "; reference: every cut enumerated, " +
        (reference < 0 ? std::string("skipped (more than 20 values)") : describe(reference, best));
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n values from 0..m, by n + m, then
// n, ascending; the random sequences have 2 to 20 values (the reference
// checks at most 20) of every width.

std::string writeInstance(const Instance& instance) {
    // Writes the values on one line with spaces between them, in the form that readInstance
    // accepts.
    std::string text;
    for (size_t k = 0; k < instance.p.size(); k++) {
        text += (k == 0 ? "" : " ") + std::to_string(instance.p[k]);
    }
    return text + "\n";
}

constexpr int ENUMERATED_SUM = 10;  // the largest n + m enumerated

compare::HuntPlan<Instance> huntPlan(const Instance&, const std::vector<std::string>&) {
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        std::vector<int> values(static_cast<size_t>(n), 0);
        // Counts through all sequences of n digits from 0 to m like an odometer. The values at the
        // end that equal m go back to 0 and the one before them rises by one: with m = 2, 0 2 2 is
        // followed by 1 0 0.
        for (;;) {
            // The largest value is taken from a sequence that must not be empty, so a level needs
            // n of at least 1.
            if (compare::ofLargest(*std::max_element(values.begin(), values.end()), m)) {
                out.push_back({values});
            }
            size_t k = values.size();
            while (k > 0 && values[k - 1] == m) {
                values[--k] = 0;
            }
            // Every value was m and has been reset, so the sequences of this level are used up.
            if (k == 0) {
                break;
            }
            values[k - 1]++;
        }
        // With the sum limit of 10, this is true at n = 8, m = 2 and false at n = 9, m = 1.
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [](compare::Random& random, long round) {
        // The length stays the same for 64 rounds and then grows by one, from 2 to 20. After 64 x
        // 19 = 1216 rounds it starts again at 2.
        const int n = 2 + static_cast<int>(round / 64 % 19);
        Instance instance;
        for (int k = 0; k < n; k++) {
            // A width from 0 to 8 is drawn first, then a value below 2 to that power. Drawing from
            // 0 to 255 directly would make half of the values 8 bits wide and narrow segments
            // rare.
            instance.p.push_back(random.between(0, (1 << random.between(0, 8)) - 1));
        }
        return instance;
    };
    hunt.shrinks = [](const Instance& instance) {
        std::vector<Instance> smaller;
        // Each value is left out in turn, but a sequence of one value is not shortened, so no
        // candidate is empty.
        for (size_t k = 0; k < instance.p.size() && instance.p.size() > 1; k++) {
            Instance fewer = instance;
            fewer.p.erase(fewer.p.begin() + static_cast<long>(k));
            smaller.push_back(fewer);
        }
        // Each value above 0 is also lowered in two ways, by half and by one: 9 gives 4 and 8.
        // Every candidate is thus shorter or has a smaller sum, so repeated shrinking must come to
        // an end.
        for (size_t k = 0; k < instance.p.size(); k++) {
            if (instance.p[k] > 0) {
                Instance lower = instance;
                lower.p[k] /= 2;
                smaller.push_back(lower);
                lower = instance;
                lower.p[k]--;
                smaller.push_back(lower);
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.p.size()), "value", "values");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "values"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: N gray levels 0 to 255, from 16 values to 65536.

constexpr compare::Claim CLAIMS[] = {
    {"gray_segment_dp", "", "ch3/gray_segment_dp.cpp", "O(n * 256) time", compare::Cost::Linear,
     compare::Stated::Bound},
    {"gray_segment_fixed", "", "ch3/gray_segment_fixed.cpp", "O(n) time", compare::Cost::Linear,
     compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of segment.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    // The upper limit is the one readInstance sets, so no measured sequence is longer than an
    // input could be.
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("value", "values", 16, MAX_VALUES, CLAIMS);
    plan.families = {
        {"random", "N gray levels from 0 to 255", true,
         [](long n, compare::Random& random) {
             Instance instance;
             for (long k = 0; k < n; k++) {
                 instance.p.push_back(random.between(0, 255));
             }
             return instance;
         }},
    };
    return plan;
}

// The learner's function: the fewest bits, and optionally the segments.
const compare::Yours<int(const std::vector<int>&, std::vector<int>&)> yours(
    "segmentBits", {"p", "sizes"},
    "the fewest bits that store p; sizes optional: the segments' lengths, in order");

// Prepares the call of the learner's function and the judgement of its result. The judge keeps its
// own copy of the instance, so it does not depend on the caller's still existing when it runs.
decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.p, {}};
    call.judge = [instance](int& bits, std::vector<int>& sizes) {
        Segments best;
        const long long reference =
            instance.p.size() <= MAX_ENUMERATED ? leastStorage(instance, best) : -1;
        // No lengths were given, so only the returned total can be compared with the reference.
        if (sizes.empty()) {
            compare::Outcome outcome;
            outcome.answer = compare::counted(bits, "bit", "bits");
            if (reference < 0) {
                outcome.verdict = "not checked: more than 20 values";
            } else if (bits == reference) {
                outcome.verdict = "agrees";
            } else {
                outcome.verdict = "differs: the least storage is " + std::to_string(reference);
                outcome.agrees = false;
            }
            return outcome;
        }
        // Each segment takes the width its widest value needs.
        Segments segments;
        segments.sizes = sizes;
        size_t at = 0;
        // The learner gives lengths but no widths, so each segment gets the smallest width that
        // holds its values. A length of 0 or less takes no value here and is then rejected by
        // judge.
        for (int size : sizes) {
            int needed = 0;
            for (int j = 0; j < size && at < instance.p.size(); j++, at++) {
                needed = std::max(needed, bitsOf(instance.p[at]));
            }
            segments.widths.push_back(needed);
        }
        compare::Outcome outcome = judge(instance, segments, reference, true);
        bool valid = true;
        long long taken = storage(instance, segments, valid);
        // The returned total must also match the segments given with it: lengths 3, 1 and 6 for
        // the sample input take 65 bits, so returning 66 is wrong even though the cut is the best
        // one. Invalid segments keep the verdict they already have. This needs no reference, so it
        // covers long sequences too.
        if (valid && taken != bits) {
            outcome.verdict = "wrong: its segments take " + std::to_string(taken) +
                              " bits, not the " + std::to_string(bits) + " it returns";
            outcome.agrees = false;
        }
        return outcome;
    };
    return call;
}

}  // namespace

// The functions are passed as template arguments, so their signatures are checked against toolOf
// when this is compiled.
compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

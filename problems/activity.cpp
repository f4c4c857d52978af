// Activity selection on one list of activities by the course's greedy
// selector, given the activities as it needs them (by earliest finish) and,
// to show why that order matters, by earliest start.
//
// Method: the reference is the largest set of pairwise compatible
// activities, found by enumerating every subset (an activity that starts
// when another finishes is compatible with it). The selector takes the
// first activity and then each one that starts no earlier than the last
// taken finishes: optimal on activities ordered by finish, a heuristic on
// any other order.
//
// Cost of the reference: O(2^n n) for n activities, so it runs up to 20.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace selector {
#define main activity_selection_main
#include "ch4/activity_selection.cpp"
#undef main
}  // namespace selector

namespace {

const compare::Problem problem = {
    "activity",
    "Activity selection: one activity a line, its start and its finish, in any\n"
    "order. Times 0 to 1000000000, a start no later than its finish, at most 64\n"
    "activities (the selector's limit). The reference enumerates every subset,\n"
    "so it checks lists of at most 20 activities.",
    "# start finish\n"
    "0 10\n"
    "1 3\n"
    "4 6\n"
    "7 9\n",
};

constexpr int MAX_ACTIVITIES = 64;
constexpr int MAX_ENUMERATED = 20;
constexpr int MAX_TIME = 1000000000;

struct Instance {
    std::vector<int> start;
    std::vector<int> finish;
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    while (!compare::atEnd(reader)) {
        int k = static_cast<int>(instance.start.size()) + 1;
        if (k > MAX_ACTIVITIES) {
            return compare::fail(reader,
                                 "more than " + std::to_string(MAX_ACTIVITIES) + " activities");
        }
        std::string which = " of activity " + std::to_string(k);
        int start = 0;
        int finish = 0;
        if (!compare::readInt(reader, "the start" + which, 0, MAX_TIME, start) ||
            !compare::readInt(reader, "the finish" + which, 0, MAX_TIME, finish)) {
            return false;
        }
        if (finish < start) {
            return compare::fail(reader, "activity " + std::to_string(k) + " finishes at " +
                                             std::to_string(finish) + ", before its start " +
                                             std::to_string(start));
        }
        instance.start.push_back(start);
        instance.finish.push_back(finish);
    }
    return true;
}

bool compatible(const Instance& instance, size_t a, size_t b) {
    return instance.finish[a] <= instance.start[b] || instance.finish[b] <= instance.start[a];
}

// The size of the largest compatible set, by every subset.
int largestCompatible(const Instance& instance) {
    const size_t n = instance.start.size();
    int best = 0;
    for (unsigned long subset = 0; subset < (1ul << n); subset++) {
        int size = 0;
        bool fits = true;
        for (size_t a = 0; a < n && fits; a++) {
            if ((subset >> a & 1ul) == 0) {
                continue;
            }
            size++;
            for (size_t b = a + 1; b < n && fits; b++) {
                fits = (subset >> b & 1ul) == 0 || compatible(instance, a, b);
            }
        }
        if (fits && size > best) {
            best = size;
        }
    }
    return best;
}

// The activities chosen (numbered from 0) and the count said of them,
// against the largest compatible set (reference, -1: not known).
compare::Outcome judgeSelection(const Instance& instance, const std::vector<size_t>& chosen,
                                int count, int reference, bool exact) {
    compare::Outcome outcome;
    outcome.answer = std::to_string(count) + (count == 1 ? " activity" : " activities");
    for (size_t k = 0; k < chosen.size() && k < 12; k++) {
        outcome.answer += (k == 0 ? ": " : " ") + std::to_string(chosen[k] + 1);
    }
    if (chosen.size() > 12) {
        outcome.answer += " ...";
    }
    bool fits = static_cast<int>(chosen.size()) == count;
    for (size_t x = 0; x < chosen.size() && fits; x++) {
        for (size_t y = x + 1; y < chosen.size() && fits; y++) {
            fits = compatible(instance, chosen[x], chosen[y]);
        }
    }
    if (!fits) {
        outcome.verdict = "wrong: the chosen activities overlap";
        outcome.agrees = false;
    } else if (reference < 0) {
        outcome.verdict = "not checked: more than 20 activities";
    } else if (count == reference) {
        outcome.verdict = exact ? "agrees" : "reaches the optimum";
    } else if (exact) {
        outcome.verdict = "differs: the largest set has " + std::to_string(reference);
        outcome.agrees = false;
    } else {
        outcome.verdict = std::to_string(reference - count) + " fewer than the largest set (" +
                          std::to_string(reference) + ")";
        outcome.agrees = false;
    }
    return outcome;
}

// Runs the selector on the activities in the given order; the answer names
// them by their numbers in the instance.
compare::Outcome runSelector(const Instance& instance, const std::vector<size_t>& order,
                             int reference, bool exact) {
    const size_t n = order.size();
    std::vector<int> s(n);
    std::vector<int> f(n);
    for (size_t k = 0; k < n; k++) {
        s[k] = instance.start[order[k]];
        f[k] = instance.finish[order[k]];
    }
    std::vector<bool> a(n, false);
    int count = selector::greedySelector(s.data(), f.data(), a, static_cast<int>(n));
    std::vector<size_t> chosen;
    for (size_t k = 0; k < n; k++) {
        if (a[k]) {
            chosen.push_back(order[k]);
        }
    }
    compare::Outcome outcome = judgeSelection(instance, chosen, count, reference, exact);
    // The selector decides each activity once, the first by taking it, as
    // its trace shows.
    outcome.work =
        compare::counted(static_cast<long long>(n), "activity", "activities") + " considered";
    return outcome;
}

// The activities' numbers ordered by the given times, ties by the second
// times, then in the instance's order. The selector is optimal on
// activities ordered by finish, ties by start: of two that finish
// together, a zero-length one (start equal to finish) must come after the
// other, or taking it first shuts that one out and then what follows.
std::vector<size_t> orderBy(const std::vector<int>& times, const std::vector<int>& ties) {
    std::vector<size_t> order(times.size());
    for (size_t k = 0; k < order.size(); k++) {
        order[k] = k;
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return times[a] != times[b] ? times[a] < times[b] : ties[a] < ties[b];
    });
    return order;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): the selector's first activity, read where it
// takes it, with the times in the order given; then each activity where it
// compares its start with the finish of the last one taken.

// The instance's activity (numbered from 1) of these times that no earlier
// line claimed: activities of equal times are interchangeable.
std::string activityOf(const Instance& instance, std::vector<bool>& claimed, long long start,
                       long long finish) {
    for (size_t k = 0; k < instance.start.size(); k++) {
        if (!claimed[k] && instance.start[k] == start && instance.finish[k] == finish) {
            claimed[k] = true;
            return std::to_string(k + 1);
        }
    }
    return "?";
}

void buildSelection(const Instance& instance, const std::vector<compare::Record>& records,
                    compare::Trace& trace) {
    std::vector<bool> claimed(instance.start.size(), false);
    std::vector<std::string> names;  // of the activities in the selector's order
    // The first row orders by finish, the second by start (methods());
    // the order of the records cannot tell them apart where they agree.
    const bool byFinish = trace.row == 0;
    for (const compare::Record& record : records) {
        if (record.event == "first") {
            std::vector<long long> s = record.numbers(0);
            std::vector<long long> f = record.numbers(1);
            for (size_t k = 0; k < s.size() && k < f.size(); k++) {
                names.push_back(activityOf(instance, claimed, s[k], f[k]));
            }
            if (s.empty() || f.empty()) {
                continue;
            }
            std::string why = "the selector takes the first activity";
            trace.add(compare::StepKind::Choice, 0, 0,
                      "activity " + names[0] + " (start " + std::to_string(s[0]) + ", finish " +
                          std::to_string(f[0]) + "): taken, " + why,
                      {compare::text("item", "activity " + names[0]),
                       compare::number("key", byFinish ? f[0] : s[0]),
                       compare::number("start", s[0]), compare::number("finish", f[0]),
                       compare::truth("taken", true), compare::text("why", why)});
        } else if (record.event == "next") {
            size_t i = static_cast<size_t>(record.number(0));
            size_t j = static_cast<size_t>(record.number(3));
            long long start = record.number(1);
            long long finish = record.number(2);
            long long last = record.number(4);
            if (i >= names.size() || j >= names.size()) {
                continue;
            }
            bool taken = !(start < last);
            std::string why = "it starts at " + std::to_string(start) +
                              (taken ? ", not before " : ", before ") + std::to_string(last) +
                              ", the finish of activity " + names[j] + ", the last taken";
            trace.add(compare::StepKind::Choice, 0, 0,
                      "activity " + names[i] + " (start " + std::to_string(start) + ", finish " +
                          std::to_string(finish) + "): " + (taken ? "taken, " : "refused, ") + why,
                      {compare::text("item", "activity " + names[i]),
                       compare::number("key", byFinish ? finish : start),
                       compare::number("start", start), compare::number("finish", finish),
                       compare::truth("taken", taken), compare::text("why", why)});
        }
    }
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    // Both rows run the selector: one tracer serves them.
    std::vector<compare::Tracer> made = {
        compare::tracer("activity_selection", compare::Picture::Choices,
                        {{"first", "selector::greedySelector", "a[0] = true;", {"*s@n", "*f@n"}},
                         {"next",
                          "selector::greedySelector",
                          "if (s[i] < f[j])",
                          {"i", "s[i]", "f[i]", "j", "f[j]"}}},
                        buildSelection, instance)};
    made[0].workSteps = compare::stepsOfKind(compare::StepKind::Choice);
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    const int n = static_cast<int>(instance.start.size());
    const int reference = n <= MAX_ENUMERATED ? largestCompatible(instance) : -1;
    const std::vector<size_t> byFinish = orderBy(instance.finish, instance.start);
    const std::vector<size_t> byStart = orderBy(instance.start, instance.finish);

    std::vector<compare::Method> list;
    list.push_back({"activity_selection", "greedy, by earliest finish", true, "",
                    [&instance, byFinish, reference] {
                        return runSelector(instance, byFinish, reference, true);
                    }});
    list.push_back({"activity_selection", "the same, by earliest start", false, "",
                    [&instance, byStart, reference] {
                        return runSelector(instance, byStart, reference, false);
                    }});

    std::string heading =
        "activity: " + std::to_string(n) + (n == 1 ? " activity" : " activities") +
        "; reference: the largest compatible set by enumeration, " +
        (reference < 0
             ? std::string("skipped (more than 20 activities)")
             : std::to_string(reference) + (reference == 1 ? " activity" : " activities"));
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n activities with times 0..m, by
// n + m, then n, ascending; the random lists have up to 12 activities (the
// reference checks at most 20).

std::string writeInstance(const Instance& instance) {
    std::string text;
    for (size_t k = 0; k < instance.start.size(); k++) {
        text += std::to_string(instance.start[k]) + " " + std::to_string(instance.finish[k]) + "\n";
    }
    return text;
}

constexpr int ENUMERATED_SUM = 7;  // the largest n + m enumerated

compare::HuntPlan<Instance> huntPlan(const Instance&, const std::vector<std::string>&) {
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        const int pairs = (m + 1) * (m + 2) / 2;
        long total = 1;
        for (int k = 0; k < n; k++) {
            total *= pairs;
        }
        for (long code = 0; code < total; code++) {
            Instance instance;
            long rest = code;
            int largest = 0;
            for (int k = 0; k < n; k++) {
                int pair = static_cast<int>(rest % pairs);
                rest /= pairs;
                // The pair-th (start, finish) with start <= finish.
                int start = 0;
                while (pair > m - start) {
                    pair -= m - start + 1;
                    start++;
                }
                instance.start.push_back(start);
                instance.finish.push_back(start + pair);
                largest = std::max(largest, start + pair);
            }
            if (compare::ofLargest(largest, m)) {
                out.push_back(instance);
            }
        }
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [](compare::Random& random, long round) {
        const int n = 1 + static_cast<int>(round / 64 % 12);
        const int m = 5 + static_cast<int>(round / 768 % 45);
        Instance instance;
        for (int k = 0; k < n; k++) {
            instance.start.push_back(random.between(0, m));
            instance.finish.push_back(random.between(instance.start.back(), m));
        }
        return instance;
    };
    hunt.shrinks = [](const Instance& instance) {
        std::vector<Instance> smaller;
        const size_t n = instance.start.size();
        for (size_t k = 0; k < n && n > 1; k++) {
            Instance fewer = instance;
            fewer.start.erase(fewer.start.begin() + static_cast<long>(k));
            fewer.finish.erase(fewer.finish.begin() + static_cast<long>(k));
            smaller.push_back(fewer);
        }
        for (size_t k = 0; k < n; k++) {
            // Earlier as a whole, then shorter.
            if (instance.start[k] > 0) {
                Instance earlier = instance;
                earlier.start[k]--;
                earlier.finish[k]--;
                smaller.push_back(earlier);
            }
            if (instance.finish[k] > instance.start[k]) {
                Instance shorter = instance;
                shorter.finish[k]--;
                smaller.push_back(shorter);
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.start.size()), "activity",
                                "activities");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "activities"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: N activities of lengths 1 to 20 starting anywhere in
// 0 to 10 N, in random order.

constexpr compare::Claim CLAIMS[] = {
    {"activity_selection", "", "ch4/activity_selection.cpp", "O(n) time", compare::Cost::Linear,
     compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of activity.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("activity", "activities", 2, MAX_ACTIVITIES, CLAIMS);
    plan.families = {
        {"random", "N activities of lengths 1 to 20, starting from 0 to 10 N", true,
         [](long n, compare::Random& random) {
             Instance instance;
             for (long k = 0; k < n; k++) {
                 const int start = random.between(0, 10 * static_cast<int>(n));
                 instance.start.push_back(start);
                 instance.finish.push_back(start + random.between(1, 20));
             }
             return instance;
         }},
    };
    return plan;
}

// The learner's function: the activities chosen, from 0, in any order.
const compare::Yours<std::vector<int>(const std::vector<int>&, const std::vector<int>&)> yours(
    "selectActivities", {"s", "f"},
    "the activities chosen, numbered from 0, in any order: pairwise compatible, as many as can "
    "be");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.start, instance.finish};
    call.judge = [instance](std::vector<int>& chosen) {
        std::string wrong = compare::wrongIndices(chosen, instance.start.size(), "activity");
        std::vector<size_t> taken;
        for (int k : chosen) {
            if (wrong.empty()) {
                taken.push_back(static_cast<size_t>(k));
            }
        }
        const int n = static_cast<int>(instance.start.size());
        compare::Outcome outcome =
            judgeSelection(instance, taken, static_cast<int>(chosen.size()),
                           n <= MAX_ENUMERATED ? largestCompatible(instance) : -1, true);
        if (!wrong.empty()) {
            outcome.verdict = wrong;
            outcome.agrees = false;
        }
        return outcome;
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

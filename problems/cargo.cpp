// Loading one container by the course's two backtracking searches: the one
// that keeps the weight of the undecided boxes in a file-scope variable and
// the one that passes it down as an argument, each through its program's
// own functions.
//
// Method: the reference tries every subset of the boxes, from all boxes
// taken down to none, in the order in which include-first backtracking
// reaches its leaves, and keeps the first subset of the largest load that
// fits. Each search's load is checked against it, and its chosen boxes must
// fit and add up to that load.
//
// Cost of the reference: O(2^n) for n boxes (one step a subset, each
// subset's load updated from the one before), so at most 25 boxes.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace global {
#define main cargo_fill_global_main
#include "ch5/cargo_fill_global.cpp"
#undef main
}  // namespace global

namespace param {
#define main cargo_fill_param_main
#include "ch5/cargo_fill_param.cpp"
#undef main
}  // namespace param

namespace {

const compare::Problem problem = {
    "cargo",
    "Loading one container: the capacity, then the weights of the boxes. Capacity 0\n"
    "to 100000000, weights 0 to 1000000, at most 25 boxes: the reference tries every\n"
    "subset, 2^n of them (the programs themselves hold up to 100 boxes).",
    "# capacity\n"
    "10\n"
    "# the weights of the boxes\n"
    "4 5 6\n",
    false,
    {{"capacity", "the capacity", "the boxes that load it wrongly"}},
};

constexpr int MAX_BOXES = 25;
constexpr int MAX_CAPACITY = 100000000;
constexpr int MAX_WEIGHT = 1000000;

struct Instance {
    int capacity = 0;
    std::vector<int> boxes;
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    if (!compare::readInt(reader, "the capacity", 0, MAX_CAPACITY, instance.capacity)) {
        return false;
    }
    while (!compare::atEnd(reader)) {
        int box = static_cast<int>(instance.boxes.size()) + 1;
        if (box > MAX_BOXES) {
            return compare::fail(reader, "more than " + std::to_string(MAX_BOXES) +
                                             " boxes: the reference tries every subset, too "
                                             "many beyond that");
        }
        int weight = 0;
        if (!compare::readInt(
                reader, compare::What::numbered("the weight of box ", static_cast<size_t>(box)), 0,
                MAX_WEIGHT, weight)) {
            return false;
        }
        instance.boxes.push_back(weight);
    }
    return true;
}

struct Loading {
    int load = 0;
    std::vector<int> chosen;  // the boxes taken, numbered from 0 in the instance's order
};

// Box 0 is the highest bit of a subset's number, so counting down from all
// ones visits the subsets include first. Going from a number to the one
// below drops its lowest box taken and takes every box after that one: the
// load changes by step[lowest], the weight of the boxes below that bit less
// its own. The subsets with box 0 all come before those without it, in the
// same order of the other boxes, so one pass over the other boxes tries
// both halves: the first half's best stands unless the second half has a
// heavier load.
Loading bestLoading(const Instance& instance) {
    const int n = static_cast<int>(instance.boxes.size());
    const int others = n > 0 ? n - 1 : 0;  // the boxes after box 0, as bits 0 .. others - 1
    long long step[MAX_BOXES + 1] = {};
    long long below = 0;  // the weight of the bits below bit
    for (int bit = 0; bit < others; bit++) {
        const long long weight = instance.boxes[static_cast<size_t>(n - 1 - bit)];
        step[bit] = below - weight;
        below += weight;
    }
    const long long first = n > 0 ? instance.boxes[0] : 0;
    const long long capacity = instance.capacity;
    unsigned long subset = (1UL << others) - 1;
    long long load = below;  // of the other boxes in subset
    // As in the searches, only a load above 0 replaces the empty choice.
    long long bestWith = 0;  // with box 0 (when there is one)
    unsigned long subsetWith = 0;
    long long bestWithout = 0;
    unsigned long subsetWithout = 0;
    for (;;) {
        const long long with = load + first;
        if (n > 0 && with <= capacity && with > bestWith) {
            bestWith = with;
            subsetWith = subset;
        }
        if (load <= capacity && load > bestWithout) {
            bestWithout = load;
            subsetWithout = subset;
        }
        if (subset == 0) {
            break;
        }
        load += step[__builtin_ctzl(subset)];
        subset--;
    }
    long long best = bestWith;
    unsigned long bestSubset = bestWith > 0 ? (1UL << others) | subsetWith : 0;
    if (bestWithout > bestWith) {
        best = bestWithout;
        bestSubset = subsetWithout;
    }
    Loading loading;
    loading.load = static_cast<int>(best);
    for (int k = 0; k < n; k++) {
        if ((bestSubset >> (n - 1 - k)) & 1UL) {
            loading.chosen.push_back(k);
        }
    }
    return loading;
}

// "load 14, boxes 1 2 4", the boxes numbered from 1; a long choice is cut
// short, so that the table stays readable.
std::string describe(int load, const std::vector<int>& chosen) {
    std::string text = "load " + std::to_string(load) + (chosen.empty() ? ", no boxes" : ", boxes");
    for (size_t k = 0; k < chosen.size() && k < 10; k++) {
        text += " " + std::to_string(chosen[k] + 1);
    }
    if (chosen.size() > 10) {
        text += " ... (" + std::to_string(chosen.size()) + " boxes)";
    }
    return text;
}

compare::Outcome judge(const Instance& instance, const Loading& reference, int load,
                       const int bestx[], long long nodes) {
    const int n = static_cast<int>(instance.boxes.size());
    std::vector<int> chosen;
    long long weight = 0;
    for (int k = 0; k < n; k++) {
        if (bestx[k] == 1) {
            chosen.push_back(k);
            weight += instance.boxes[static_cast<size_t>(k)];
        }
    }
    compare::Outcome outcome;
    if (compare::wordsShown()) {
        outcome.answer = describe(load, chosen);
        outcome.work = compare::counted(nodes, "node visited", "nodes visited");
    }
    if (weight != load || weight > instance.capacity) {
        outcome.verdict = "wrong: its boxes weigh " + std::to_string(weight);
        outcome.agrees = false;
    } else if (load != reference.load) {
        outcome.verdict = "differs: the best load is " + std::to_string(reference.load);
        outcome.agrees = false;
    } else {
        outcome.verdict = chosen == reference.chosen ? "agrees" : "agrees, other boxes";
    }
    return outcome;
}

// Puts the instance into one program's file-scope state as its main does,
// with a fresh best and no box chosen, so that every run starts alike;
// returns the total weight of the boxes.
int setUp(const Instance& instance, int& n, int boxArr[], int& C1, int& currWeight, int& bestWeight,
          int x[], int bestx[]) {
    n = static_cast<int>(instance.boxes.size());
    C1 = instance.capacity;
    currWeight = 0;
    bestWeight = 0;
    int total = 0;
    for (int k = 0; k < n; k++) {
        boxArr[k] = instance.boxes[static_cast<size_t>(k)];
        x[k] = 0;
        bestx[k] = 0;
        total += boxArr[k];
    }
    return total;
}

compare::Outcome runGlobal(const Instance& instance, const Loading& reference) {
    global::leftWeight = setUp(instance, global::n, global::boxArr, global::C1, global::currWeight,
                               global::bestWeight, global::x, global::bestx);
    compare::watch(global::backtrace);
    global::backtrace(0);
    return judge(instance, reference, global::bestWeight, global::bestx, compare::calls());
}

compare::Outcome runParam(const Instance& instance, const Loading& reference) {
    int total = setUp(instance, param::n, param::boxArr, param::C1, param::currWeight,
                      param::bestWeight, param::x, param::bestx);
    compare::watch(param::backtrace);
    param::backtrace(0, total);
    return judge(instance, reference, param::bestWeight, param::bestx, compare::calls());
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): what the debugger reads in each program, and the
// steps made of it.

// A branch that the search does not enter, and why.
void cutBranch(compare::Trace& trace, int depth, long long parent, const std::string& label,
               const std::string& reason) {
    trace.add(compare::StepKind::Node, depth, parent, label + ": cut, " + reason,
              {compare::text("label", label), compare::text("outcome", "cut"),
               compare::text("reason", reason), compare::truth("visited", false)});
}

// "load 4 + remaining 6 cannot beat the best so far 10"
std::string cannotBeat(long long load, long long remaining, long long best,
                       const std::string& note) {
    return "load " + std::to_string(load) + " + remaining " + std::to_string(remaining) + note +
           " cannot beat the best so far " + std::to_string(best);
}

// The decision tree of both searches: a node per call of backtrace (read at
// its entry: the box it decides, the load, the best so far and the weight of
// the undecided boxes), and at the test of each leave branch the load, the
// remaining weight it is tested with and the best. A call at depth i was
// entered by the take branch of its parent unless the parent has already
// tested its leave branch; a parent that tests its leave branch without a
// take child found that box i did not fit. The search that passes the
// weight down tests it on entry too, and there its remaining weight still
// counts the box being decided.
void buildLoading(const Instance& instance, const std::vector<compare::Record>& records,
                  compare::Trace& trace, bool testsOnEntry) {
    struct Open {
        long long step;
        long long load;
        bool tested;     // its leave branch was tested
        bool tookChild;  // its take branch was entered
    };
    std::vector<Open> path;
    const long long n = static_cast<long long>(instance.boxes.size());
    for (const compare::Record& record : records) {
        long long i = record.number(0);
        if (record.event == "enter") {
            while (static_cast<long long>(path.size()) > i) {
                path.pop_back();
            }
            long long load = record.number(1);
            long long best = record.number(2);
            long long remaining = record.number(3);
            std::string label = "root";
            long long parent = 0;
            if (!path.empty()) {
                Open& up = path.back();
                parent = up.step;
                label = (up.tested ? "leave " : "take ") + std::to_string(i);
                up.tookChild = up.tookChild || !up.tested;
            }
            std::string line = label + ": load " + std::to_string(load) + ", remaining " +
                               std::to_string(remaining);
            std::vector<compare::Value> values = {
                compare::text("label", label), compare::number("load", load),
                compare::number("remaining", remaining), compare::number("best", best)};
            std::string outcome = "deeper";
            if (i >= n) {
                outcome = load > best ? "best" : "leaf";
                line += load > best
                            ? ": leaf, a new best"
                            : ": leaf, not better than the best so far " + std::to_string(best);
            } else if (testsOnEntry && load + remaining <= best) {
                outcome = "cut";
                std::string reason = cannotBeat(load, remaining, best, "");
                line += ": cut on entry, " + reason;
                values.push_back(compare::text("reason", reason));
            } else {
                line += ": deeper";
            }
            values.push_back(compare::text("outcome", outcome));
            values.push_back(compare::truth("visited", true));
            long long step =
                trace.add(compare::StepKind::Node, static_cast<int>(i), parent, line, values);
            path.push_back({step, load, false, false});
        } else if (record.event == "leave") {
            while (static_cast<long long>(path.size()) > i + 1) {
                path.pop_back();
            }
            if (path.empty() || i < 0 || i >= n) {
                continue;
            }
            Open& node = path.back();
            long long load = record.number(1);
            long long remaining = record.number(2);
            long long best = record.number(3);
            int depth = static_cast<int>(i) + 1;
            std::string box = std::to_string(i + 1);
            if (!node.tookChild) {
                cutBranch(trace, depth, node.step, "take " + box,
                          "does not fit: load " + std::to_string(node.load) + " + " +
                              std::to_string(instance.boxes[static_cast<size_t>(i)]) +
                              " > capacity " + std::to_string(instance.capacity));
            }
            node.tested = true;
            if (load + remaining <= best) {
                cutBranch(trace, depth, node.step, "leave " + box,
                          cannotBeat(load, remaining, best,
                                     testsOnEntry ? " (box " + box + " still counted)" : ""));
            }
        }
    }
}

void buildGlobal(const Instance& instance, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    buildLoading(instance, records, trace, false);
}

void buildParam(const Instance& instance, const std::vector<compare::Record>& records,
                compare::Trace& trace) {
    buildLoading(instance, records, trace, true);
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    const char* leaveTest = "if (currWeight + leftWeight > bestWeight)";
    std::vector<std::string> atEntry = {"i", "currWeight", "bestWeight", "leftWeight"};
    std::vector<std::string> atTest = {"i", "currWeight", "leftWeight", "bestWeight"};
    std::vector<compare::Tracer> made = {
        compare::tracer("cargo_fill_global", compare::Picture::Tree,
                        {{"enter", "global::backtrace", "", atEntry},
                         {"leave", "global::backtrace", leaveTest, atTest}},
                        buildGlobal, instance),
        compare::tracer("cargo_fill_param", compare::Picture::Tree,
                        {{"enter", "param::backtrace", "", atEntry},
                         {"leave", "param::backtrace", leaveTest, atTest}},
                        buildParam, instance),
    };
    made[0].workSteps = compare::visitedNodes;
    made[0].agrees = compare::lastBestIsAnswer("load");
    made[1].workSteps = compare::visitedNodes;
    made[1].agrees = compare::lastBestIsAnswer("load");
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    const int n = static_cast<int>(instance.boxes.size());
    auto best = std::make_shared<const Loading>(bestLoading(instance));
    const Loading& reference = *best;

    std::vector<compare::Method> list;
    list.reserve(2);
    list.push_back({"cargo_fill_global", "backtracking, undecided weight shared", true, "",
                    [&instance, best] { return runGlobal(instance, *best); }});
    list.push_back({"cargo_fill_param", "backtracking, undecided weight passed down", true, "",
                    [&instance, best] { return runParam(instance, *best); }});
    if (!compare::wordsShown()) {
        return {"", std::move(list)};
    }

    std::string heading =
        "cargo: " + std::to_string(n) + (n == 1 ? " box" : " boxes") + ", capacity " +
        std::to_string(instance.capacity) + "; reference: " +
        (n == 0 ? "the empty subset, " : "all " + std::to_string(1UL << n) + " subsets, ") +
        describe(reference.load, reference.chosen);
    return {heading, std::move(list)};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n boxes of weights 0..m and a
// capacity 0..m, by n + m, then n, ascending; the random loadings have up
// to 12 boxes.

std::string writeInstance(const Instance& instance) {
    std::string text = std::to_string(instance.capacity) + "\n";
    compare::appendNumbers(text, instance.boxes);
    return text += '\n';
}

constexpr int ENUMERATED_SUM = 9;  // the largest n + m enumerated

compare::HuntPlan<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    const bool capacityHeld = compare::held(keep, "capacity");
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        for (int capacity = 0; capacity <= m; capacity++) {
            compare::everyList(n, 0, m, [&](const std::vector<int>& boxes) {
                int largest = std::max(capacity, *std::max_element(boxes.begin(), boxes.end()));
                if (compare::ofLargest(largest, m)) {
                    out.push_back({capacityHeld ? given.capacity : capacity, boxes});
                }
            });
        }
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [=](compare::Random& random, long round) {
        const int n = 1 + static_cast<int>(round / 64 % 12);
        const int m = 5 + static_cast<int>(round / 768 % 40);
        Instance instance;
        instance.capacity = capacityHeld ? given.capacity : random.between(0, n * m / 2);
        instance.boxes.reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; k++) {
            instance.boxes.push_back(random.between(0, m));
        }
        return instance;
    };
    hunt.shrinks = [=](const Instance& instance) {
        std::vector<Instance> smaller;
        compare::shrinkList(
            instance, [](Instance& at) -> std::vector<int>& { return at.boxes; }, 0, 0, smaller);
        if (!capacityHeld) {
            compare::shrinkNumber(
                instance, [](Instance& at) -> int& { return at.capacity; }, 0, smaller);
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.boxes.size()), "box", "boxes");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "boxes"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: N boxes of weights 1 to 1000 and a capacity of half
// their total weight, a box added at each size.

constexpr const char* CARGO_CALLS = "O(2^n) calls in the worst case";

constexpr compare::Claim CLAIMS[] = {
    {"cargo_fill_global", "", "ch5/cargo_fill_global.cpp", CARGO_CALLS, compare::Cost::Exponential,
     compare::Stated::Bound},
    {"cargo_fill_param", "", "ch5/cargo_fill_param.cpp", CARGO_CALLS, compare::Cost::Exponential,
     compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of cargo.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("box", "boxes", 1, MAX_BOXES, CLAIMS);
    plan.families = {
        {"random", "N boxes of weights 1 to 1000, capacity half their weight", true,
         [](long n, compare::Random& random) {
             Instance instance;
             int total = 0;
             for (long k = 0; k < n; k++) {
                 instance.boxes.push_back(random.between(1, 1000));
                 total += instance.boxes.back();
             }
             instance.capacity = total / 2;
             return instance;
         }},
    };
    return plan;
}

// The learner's function: the heaviest load, and optionally the boxes.
const compare::Yours<int(const std::vector<int>&, int, std::vector<int>&)> yours(
    "loadContainer", {"boxes", "capacity", "chosen"},
    "the heaviest load that fits the capacity; chosen optional: the boxes taken, from 0, each "
    "once");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.boxes, instance.capacity, {}};
    call.judge = [instance](int& load, std::vector<int>& chosen) {
        const Loading reference = bestLoading(instance);
        compare::Outcome outcome;
        std::string wrong = compare::wrongIndices(chosen, instance.boxes.size(), "box");
        if (!wrong.empty() || chosen.empty()) {
            outcome.answer = "load " + std::to_string(load);
            outcome.verdict = !wrong.empty() ? wrong
                              : load == reference.load
                                  ? "agrees"
                                  : "differs: the best load is " + std::to_string(reference.load);
            outcome.agrees = wrong.empty() && load == reference.load;
            return outcome;
        }
        std::vector<int> bestx(instance.boxes.size(), 0);
        for (int box : chosen) {
            bestx[static_cast<size_t>(box)] = 1;
        }
        outcome = judge(instance, reference, load, bestx.data(), 0);
        outcome.work.clear();
        return outcome;
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

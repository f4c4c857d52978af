// The 0/1 knapsack of one instance solved by every method of the course:
// the dynamic-programming table, backtracking with a value ceiling,
// best-first branch and bound, breadth-first search, and the ratio-greedy
// fill of whole items, each through its program's own functions.
//
// Method: the reference is a dynamic programme over the capacity (the best
// value of every capacity 0..C, item by item); every method's value is
// checked against it, and its chosen items, where it reports them, must fit
// and add up to that value. The greedy fill is a heuristic: its row says how
// far it falls short.
//
// Cost of the reference: O(n C) time and O(C) space for n items and
// capacity C.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "machinery/problem.h"

namespace table {
#define main knapsack_dp_table_main
#include "ch3/knapsack_dp_table.cpp"
#undef main
}  // namespace table

namespace backtrack {
#define main knapsack_backtrack_main
#include "ch5/knapsack_backtrack.cpp"
#undef main
}  // namespace backtrack

namespace best_first {
#define main knapsack_best_first_main
#include "ch6/knapsack_best_first.cpp"
#undef main
}  // namespace best_first

namespace breadth_first {
#define main knapsack_breadth_first_main
#include "ch6/knapsack_breadth_first.cpp"
#undef main
}  // namespace breadth_first

namespace ratio_seven {
#define main ratio_pack_seven_main
#include "ch4/ratio_pack_seven.cpp"
#undef main
}  // namespace ratio_seven

namespace ratio_five {
#define main ratio_pack_five_main
#include "ch4/ratio_pack_five.cpp"
#undef main
}  // namespace ratio_five

namespace {

const compare::Problem problem = {
    "knapsack",
    "A 0/1 knapsack: the capacity, then one item a line, its weight and its\n"
    "value. Capacity 0 to 1000000, weights 0 to 1000000 (a weightless item\n"
    "fits at any capacity), values 0 to 1000000, at most 1000 items; the\n"
    "reference's table (items x capacity) may have at most 10^8 cells.",
    "# capacity\n"
    "6\n"
    "# weight value, one item a line\n"
    "3 5\n"
    "3 5\n"
    "4 7\n",
    false,
    {{"capacity", "the capacity", "the items that fill it badly"}},
};

constexpr int MAX_ITEMS = 1000;
constexpr int MAX_NUMBER = 1000000;
constexpr long long MAX_CELLS = 100000000;

struct Instance {
    int capacity = 0;
    std::vector<int> weights;
    std::vector<int> values;
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    if (!compare::readInt(reader, "the capacity", 0, MAX_NUMBER, instance.capacity)) {
        return false;
    }
    while (!compare::atEnd(reader)) {
        int item = static_cast<int>(instance.weights.size()) + 1;
        if (item > MAX_ITEMS) {
            return compare::fail(reader, "more than " + std::to_string(MAX_ITEMS) + " items");
        }
        const size_t which = static_cast<size_t>(item);
        int weight = 0;
        int value = 0;
        if (!compare::readInt(reader, compare::What::numbered("the weight of item ", which), 0,
                              MAX_NUMBER, weight) ||
            !compare::readInt(reader, compare::What::numbered("the value of item ", which), 0,
                              MAX_NUMBER, value)) {
            return false;
        }
        instance.weights.push_back(weight);
        instance.values.push_back(value);
    }
    long long cells = static_cast<long long>(instance.weights.size()) * instance.capacity;
    if (cells > MAX_CELLS) {
        return compare::fail(reader, "the reference's table would have " + std::to_string(cells) +
                                         " cells, more than 10^8: give fewer items or a "
                                         "smaller capacity");
    }
    return true;
}

// The best value of every capacity, one item at a time; a weightless item
// adds its value to every capacity, once.
int optimum(const Instance& instance) {
    std::vector<int> best(static_cast<size_t>(instance.capacity) + 1, 0);
    for (size_t k = 0; k < instance.weights.size(); k++) {
        for (int c = instance.capacity; c >= instance.weights[k]; c--) {
            int taken = best[static_cast<size_t>(c - instance.weights[k])] + instance.values[k];
            if (taken > best[static_cast<size_t>(c)]) {
                best[static_cast<size_t>(c)] = taken;
            }
        }
    }
    return best[static_cast<size_t>(instance.capacity)];
}

// "value 90, items 2 4" with the items numbered from 1 in the instance's
// order; the verdict checks the value against the optimum and the items
// against the value and the capacity.
compare::Outcome judge(const Instance& instance, int reference, int value,
                       const std::vector<int>* chosen, bool exact) {
    compare::Outcome outcome;
    outcome.answer = "value " + std::to_string(value);
    if (chosen != nullptr) {
        outcome.answer += chosen->empty() ? ", no items" : ", items";
        long long weight = 0;
        long long total = 0;
        // A long choice is cut short: the table stays readable.
        for (size_t k = 0; k < chosen->size(); k++) {
            int item = (*chosen)[k];
            if (k < 10) {
                outcome.answer += " " + std::to_string(item + 1);
            } else if (k == 10) {
                outcome.answer += " ... (" + std::to_string(chosen->size()) + " items)";
            }
            weight += instance.weights[static_cast<size_t>(item)];
            total += instance.values[static_cast<size_t>(item)];
        }
        if (weight > instance.capacity || total != value) {
            outcome.verdict = "wrong: its items weigh " + std::to_string(weight) +
                              " and are worth " + std::to_string(total);
            outcome.agrees = false;
            return outcome;
        }
    }
    if (value == reference) {
        outcome.verdict = exact ? "agrees" : "reaches the optimum";
    } else if (exact) {
        outcome.verdict = "differs: the optimum is " + std::to_string(reference);
        outcome.agrees = false;
    } else {
        std::string percent = reference == 0 ? "100%" : compare::percentOf(value, reference);
        outcome.verdict = "short by " + std::to_string(reference - value) + " (" + percent +
                          " of " + std::to_string(reference) + ")";
        outcome.agrees = false;
    }
    return outcome;
}

// The cells of the table that bag01Ditui fills: its rows 1 to 5 are set to
// -1 beforehand, a value it never writes (no value is negative), and every
// cell that no longer holds it was filled. Row 0 is its base and stays.
constexpr int UNFILLED = -1;

void markUnfilled() {
    for (int i = 1; i <= 5; i++) {
        for (int j = 0; j <= 6; j++) {
            table::DP[i][j] = UNFILLED;
        }
    }
}

long long filledCells() {
    long long cells = 0;
    for (int i = 1; i <= 5; i++) {
        for (int j = 0; j <= 6; j++) {
            cells += table::DP[i][j] != UNFILLED ? 1 : 0;
        }
    }
    return cells;
}

compare::Outcome runTable(const Instance& instance, int reference) {
    // The table has room for 5 items and capacity 6; the unused item slots
    // stay at weight 0 and value 0, which change no cell.
    const size_t n = instance.weights.size();
    for (size_t k = 1; k <= 5; k++) {
        table::weights[k] = k <= n ? instance.weights[k - 1] : 0;
        table::values[k] = k <= n ? instance.values[k - 1] : 0;
    }
    markUnfilled();
    table::bag01Ditui();
    long long cells = filledCells();
    int value = table::DP[5][instance.capacity];
    size_t before = compare::printed().size();
    table::printResult(static_cast<int>(n), instance.capacity);
    std::string report = compare::printed().substr(before);
    std::vector<int> chosen;
    for (size_t k = 1; k <= n; k++) {
        if (report.find(" " + std::to_string(k) + "号放;") != std::string::npos) {
            chosen.push_back(static_cast<int>(k) - 1);
        }
    }
    compare::Outcome outcome = judge(instance, reference, value, &chosen, true);
    outcome.work = compare::counted(cells, "cell filled", "cells filled");
    return outcome;
}

// The searches' common unit: the nodes of the decision tree they visit
// (each a call of the depth-first search, or a node taken from the heap or
// the queue), the nodes their trace marks as visited.
std::string visited(long long nodes) {
    return compare::counted(nodes, "node visited", "nodes visited");
}

compare::Outcome runBacktrack(const Instance& instance, int reference) {
    const size_t n = instance.weights.size();
    std::vector<backtrack::Goods> goods(n);
    for (size_t k = 0; k < n; k++) {
        goods[k] = {instance.weights[k], instance.values[k]};
    }
    std::vector<int> way(n, 0);
    std::vector<int> bestWay(n, 0);
    compare::watch(backtrack::dfs);
    int value = backtrack::dfs(goods.data(), static_cast<int>(n), instance.capacity, way.data(),
                               bestWay.data(), 0, 0, 0, 0);
    long long count = compare::calls();
    std::vector<int> chosen;
    for (size_t k = 0; k < n; k++) {
        if (bestWay[k] == 1) {
            chosen.push_back(static_cast<int>(k));
        }
    }
    compare::Outcome outcome = judge(instance, reference, value, &chosen, true);
    outcome.work = visited(count);
    return outcome;
}

compare::Outcome runBestFirst(const Instance& instance, int reference) {
    const size_t n = instance.weights.size();
    std::vector<best_first::Item> items(n);
    for (size_t k = 0; k < n; k++) {
        items[k] = {instance.weights[k], instance.values[k]};
    }
    size_t before = compare::printed().size();
    compare::watch(best_first::removeMax);
    int value =
        best_first::knapsackBranchAndBound(items.data(), static_cast<int>(n), instance.capacity);
    long long count = compare::calls();
    int dropped = compare::countOf(compare::printed().substr(before), "Priority queue is full.");
    compare::Outcome outcome = judge(instance, reference, value, nullptr, true);
    outcome.work = visited(count);
    if (dropped > 0) {
        outcome.work += ", " + std::to_string(dropped) + " dropped by the full heap";
        std::string note = "its heap of " + std::to_string(best_first::MAX_SIZE) + " dropped " +
                           compare::counted(dropped, "node", "nodes");
        outcome.verdict +=
            outcome.agrees ? " (though " + note + ")" : " (" + note + ", so it may fall short)";
    }
    return outcome;
}

compare::Outcome runBreadthFirst(const Instance& instance, int reference) {
    const int n = static_cast<int>(instance.weights.size());
    breadth_first::Queue queue;
    breadth_first::initQueue(&queue);
    int value = 0;
    bool bestItems[breadth_first::ITEM_COUNT] = {};
    compare::watch(breadth_first::popQueue);
    breadth_first::bag01bfs(&queue, instance.weights.data(), instance.values.data(), n,
                            instance.capacity, &value, bestItems);
    long long count = compare::calls();
    std::vector<int> chosen;
    for (int k = 0; k < n; k++) {
        if (bestItems[k]) {
            chosen.push_back(k);
        }
    }
    compare::Outcome outcome = judge(instance, reference, value, &chosen, true);
    outcome.work = visited(count);
    return outcome;
}

// Both ratio programs run the same greedy pass over their own Item record.
// A weightless item gets an infinite ratio from their division of doubles
// (NaN when it is worthless too, which their sort leaves where it stands):
// it comes first and always fits, so their rows stay true greedy fills.
template <typename Item, typename Ratios, typename Sort, typename Pack>
compare::Outcome runGreedy(const Instance& instance, int reference, Ratios computeRatios,
                           Sort sortItems, Pack packGreedily) {
    const size_t n = instance.weights.size();
    std::vector<Item> items(n);
    for (size_t k = 0; k < n; k++) {
        items[k] = {instance.weights[k], instance.values[k], 0};
    }
    computeRatios(items.data(), static_cast<int>(n));
    sortItems(items.data(), static_cast<int>(n));
    std::unique_ptr<bool[]> taken(new bool[n + 1]());
    int value = packGreedily(items.data(), static_cast<int>(n), instance.capacity, taken.get());
    // Items of equal weight and value are interchangeable: each taken item
    // is named by the first unclaimed item of the instance that matches it.
    std::vector<bool> claimed(n, false);
    std::vector<int> chosen;
    for (size_t k = 0; k < n; k++) {
        if (!taken[k]) {
            continue;
        }
        for (size_t j = 0; j < n; j++) {
            if (!claimed[j] && instance.weights[j] == items[k].weight &&
                instance.values[j] == items[k].value) {
                claimed[j] = true;
                chosen.push_back(static_cast<int>(j));
                break;
            }
        }
    }
    std::sort(chosen.begin(), chosen.end());
    return judge(instance, reference, value, &chosen, false);
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): what the debugger reads in each program, and the
// steps made of it.

// The decision tree of knapsack_backtrack: a node per call of dfs (its
// arguments at entry), and at each ceiling test the ceiling and the best so
// far. The item of a call at depth i was decided by its parent, which tried
// the take branch first, then tested the ceiling of the leave branch.
void buildBacktrack(const Instance& instance, const std::vector<compare::Record>& records,
                    compare::Trace& trace) {
    struct Open {
        long long step;
        long long load;
        bool tested;     // the ceiling of its leave branch was tested
        bool tookChild;  // its take branch was entered
        long long ceiling;
    };
    std::vector<Open> path;
    const int n = static_cast<int>(instance.weights.size());
    for (const compare::Record& record : records) {
        if (record.event == "enter") {
            long long i = record.number(0);
            while (static_cast<long long>(path.size()) > i) {
                path.pop_back();
            }
            long long load = record.number(1);
            long long value = record.number(2);
            long long best = record.number(3);
            std::string label = "root";
            long long parent = 0;
            std::vector<compare::Value> values;
            std::string line;
            bool leave = false;
            if (!path.empty()) {
                Open& up = path.back();
                parent = up.step;
                leave = up.tested;
                up.tookChild = up.tookChild || !leave;
                label = (leave ? "leave " : "take ") + std::to_string(i);
            }
            line = label + ": load " + std::to_string(load) + ", value " + std::to_string(value);
            values = {compare::text("label", label), compare::number("load", load),
                      compare::number("value", value), compare::number("best", best)};
            if (leave) {
                line += ", ceiling " + std::to_string(path.back().ceiling);
                values.push_back(compare::number("bound", path.back().ceiling));
            }
            std::string outcome = "deeper";
            if (i >= n) {
                outcome = "best";
                line += value > best ? ": leaf, a new best"
                                     : ": leaf, as good as the best: its choice kept";
            } else {
                line += ": deeper";
            }
            values.push_back(compare::text("outcome", outcome));
            values.push_back(compare::truth("visited", true));
            long long step =
                trace.add(compare::StepKind::Node, static_cast<int>(i), parent, line, values);
            path.push_back({step, load, false, false, 0});
        } else if (record.event == "ceiling" && !path.empty()) {
            long long i = record.number(0);
            while (static_cast<long long>(path.size()) > i + 1) {
                path.pop_back();
            }
            Open& node = path.back();
            long long ceiling = record.number(1);
            long long best = record.number(2);
            int depth = static_cast<int>(i) + 1;
            std::string item = std::to_string(i + 1);
            if (!node.tookChild) {
                long long weight = instance.weights[static_cast<size_t>(i)];
                std::string reason = "does not fit: load " + std::to_string(node.load) + " + " +
                                     std::to_string(weight) + " > capacity " +
                                     std::to_string(instance.capacity);
                trace.add(compare::StepKind::Node, depth, node.step,
                          "take " + item + ": cut, " + reason,
                          {compare::text("label", "take " + item), compare::text("outcome", "cut"),
                           compare::text("reason", reason), compare::truth("visited", false)});
            }
            node.tested = true;
            node.ceiling = ceiling;
            if (best > ceiling) {
                std::string reason = "the ceiling " + std::to_string(ceiling) +
                                     " cannot beat the best so far " + std::to_string(best);
                trace.add(
                    compare::StepKind::Node, depth, node.step, "leave " + item + ": cut, " + reason,
                    {compare::text("label", "leave " + item), compare::number("bound", ceiling),
                     compare::number("best", best), compare::text("outcome", "cut"),
                     compare::text("reason", reason), compare::truth("visited", false)});
            }
        }
    }
}

// The instance's item (numbered from 1) of this weight and value that no
// earlier label claimed: the sorting methods move the items, and items of
// equal weight and value are interchangeable.
std::string itemOf(const Instance& instance, std::vector<bool>& claimed, long long weight,
                   long long value) {
    for (size_t k = 0; k < instance.weights.size(); k++) {
        if (!claimed[k] && instance.weights[k] == weight && instance.values[k] == value) {
            claimed[k] = true;
            return std::to_string(k + 1);
        }
    }
    return "?";
}

// knapsack_dp_table: each cell as bag01Ditui fills it (the value it is
// about to store, read at the assignment), then printResult's walk back.
void buildTable(const Instance& instance, const std::vector<compare::Record>& records,
                compare::Trace& trace) {
    trace.hasGrid = true;
    compare::Grid& grid = trace.grid;
    grid.rowTitle = "items considered";
    grid.columnTitle = "capacity";
    for (int i = 0; i <= 5; i++) {
        grid.rows.push_back(i == 0 ? "no item" : "item " + std::to_string(i));
        grid.cells.push_back(std::vector<long long>(7, 0));
    }
    for (int j = 0; j <= 6; j++) {
        grid.columns.push_back(std::to_string(j));
    }
    const size_t n = instance.weights.size();
    for (const compare::Record& record : records) {
        long long i = record.number(0);
        long long j = record.number(1);
        if (i < 0 || i > 5 || j < 0 || j > 6) {
            continue;
        }
        std::string where = "item " + std::to_string(i) + ", capacity " + std::to_string(j);
        std::string unused = static_cast<size_t>(i) > n ? " (an unused slot: weight 0)" : "";
        if (record.event == "above" || record.event == "better") {
            long long value = record.number(2);
            grid.cells[static_cast<size_t>(i)][static_cast<size_t>(j)] = value;
            std::string why =
                record.event == "above"
                    ? "does not fit (weight " + std::to_string(record.number(3)) + "), as above"
                    : (record.number(3) > record.number(4) ? "take " : "leave ") +
                          std::string("(take ") + std::to_string(record.number(3)) + ", leave " +
                          std::to_string(record.number(4)) + ")";
            trace.add(compare::StepKind::Cell, 0, 0,
                      where + unused + ": " + std::to_string(value) + ", " + why,
                      {compare::number("row", i), compare::number("col", j),
                       compare::number("value", value)});
        } else if (record.event == "back") {
            grid.path.push_back({static_cast<int>(i), static_cast<int>(j)});
            bool same = record.number(2) == record.number(3);
            trace.add(compare::StepKind::Path, 0, 0,
                      "back at " + where + ": " + std::to_string(record.number(2)) +
                          (same ? " equals the row above: item left out"
                                : " differs from the row above (" +
                                      std::to_string(record.number(3)) + "): item put in"),
                      {compare::number("row", i), compare::number("col", j),
                       compare::truth("taken", !same)});
        }
    }
}

// A child that the branch and bound does not put in its heap.
void refusedChild(compare::Trace& trace, int depth, long long parent, const std::string& label,
                  double bound, const std::string& outcome, const std::string& reason) {
    trace.add(compare::StepKind::Node, depth, parent, label + ": " + outcome + ", " + reason,
              {compare::text("label", label), compare::real("bound", bound),
               compare::text("outcome", outcome), compare::text("reason", reason),
               compare::truth("visited", false)});
}

// knapsack_best_first's tree, made record by record: each node as it
// leaves the heap (read after removeMax), and each child formed, with its
// bound against the best and the heap's size before the insertion. A node
// taken from the heap is the child that the program's own moves of the
// heap's slots (in insert and removeMax) brought to the top, so two nodes
// of equal level, value and weight keep their own parents.
class BestFirstTree {
   public:
    BestFirstTree(const Instance& instance, compare::Trace& trace)
        : instance_(instance), trace_(trace), claimed_(instance.weights.size(), false) {}

    // A node taken from the heap: expanded, a leaf, or pruned by its bound.
    void removed(const compare::Record& record) {
        std::vector<double> v = record.parts(0);  // level, profit, weight, bound
        if (v.size() < 4) {
            return;
        }
        long long level = static_cast<long long>(v[0]);
        long long maxProfit = record.number(1);
        long long parent = 0;
        std::string label = "root";
        // The node the program took from the heap's top slot, by the moves
        // of its slots seen before; the root is no child.
        if (popped_ >= 0 && static_cast<size_t>(popped_) < offered_.size()) {
            parent = offered_[static_cast<size_t>(popped_)].step;
            label = offered_[static_cast<size_t>(popped_)].label;
        }
        popped_ = -1;
        std::string line = label + ": value " + std::to_string(static_cast<long long>(v[1])) +
                           ", weight " + std::to_string(static_cast<long long>(v[2])) + ", bound " +
                           compare::decimal(v[3]);
        std::string outcome = "deeper";
        std::string reason;
        if (v[3] <= static_cast<double>(maxProfit)) {
            outcome = "pruned";
            reason = "the bound " + compare::decimal(v[3]) + " does not beat the best " +
                     std::to_string(maxProfit);
            line += ": pruned, " + reason;
        } else if (level + 1 >= static_cast<long long>(instance_.weights.size())) {
            outcome = "leaf";
            line += ": leaf, every item decided";
        } else {
            line += ": expanded";
        }
        std::vector<compare::Value> values = {
            compare::text("label", label),
            compare::number("level", level + 1),
            compare::number("value", static_cast<long long>(v[1])),
            compare::number("weight", static_cast<long long>(v[2])),
            compare::real("bound", v[3]),
            compare::number("best", maxProfit),
            compare::text("outcome", outcome)};
        if (!reason.empty()) {
            values.push_back(compare::text("reason", reason));
        }
        values.push_back(compare::truth("visited", true));
        current_ =
            trace_.add(compare::StepKind::Node, static_cast<int>(level + 1), parent, line, values);
        currentLevel_ = level;
        tookChild_ = false;
    }

    // A child formed, take or leave, of the node being expanded: offered
    // to the heap, or refused (cut when it does not fit, pruned by its
    // bound, dropped by the full heap).
    void child(const compare::Record& record) {
        std::vector<double> u = record.parts(0);
        if (current_ == 0 || u.size() < 4) {
            return;
        }
        long long level = static_cast<long long>(u[0]);
        long long maxProfit = record.number(1);
        long long size = record.number(2);
        std::string number = itemAt(level, record.parts(3));
        int depth = static_cast<int>(level + 1);
        if (record.event == "leave" && !tookChild_ && level == currentLevel_ + 1) {
            // The take child that was never formed: the node's weight (the
            // leave child's) and the item's are more than the capacity.
            std::vector<double> item = record.parts(3);  // weight, value of the sorted item
            std::string reason = "does not fit";
            if (!item.empty()) {
                reason += ": weight " + std::to_string(static_cast<long long>(u[2])) + " + " +
                          std::to_string(static_cast<long long>(item[0])) + " > capacity " +
                          std::to_string(instance_.capacity);
            }
            trace_.add(compare::StepKind::Node, depth, current_,
                       "take " + number + ": cut, " + reason,
                       {compare::text("label", "take " + number), compare::text("outcome", "cut"),
                        compare::text("reason", reason), compare::truth("visited", false)});
        }
        tookChild_ = tookChild_ || record.event == "take";
        std::string label = record.event + " " + number;
        // The best is raised only by a child taken whose value beats it.
        if (record.event == "take" && maxProfit > bestSoFar_) {
            expanded() += ", best now " + std::to_string(maxProfit);
            trace_.steps[static_cast<size_t>(current_ - 1)].values.push_back(
                compare::number("raised", maxProfit));
        }
        bestSoFar_ = maxProfit;
        // The program's own test, its bound a float against the best made a
        // float: above 2^24 the best is rounded as the program rounds it.
        if (!(static_cast<float>(u[3]) > static_cast<float>(maxProfit))) {
            std::string reason = "its bound " + compare::decimal(u[3]) +
                                 " does not beat the best " + std::to_string(maxProfit);
            refusedChild(trace_, depth, current_, label, u[3], "pruned", reason);
        } else if (size >= best_first::MAX_SIZE) {
            refusedChild(trace_, depth, current_, label, u[3], "dropped",
                         "the heap of " + std::to_string(best_first::MAX_SIZE) + " is full");
        } else {
            bool first = expanded().find(", offers ") == std::string::npos;
            expanded() +=
                (first ? ", offers " : " and ") + label + " (bound " + compare::decimal(u[3]) + ")";
            offered_.push_back({current_, label});
        }
    }

    // A move of the heap's slots, as the program's insert and removeMax
    // make it: a node offered put in a slot, a node moved from one slot to
    // another, the top taken and the last node put in its place, two slots
    // exchanged. Two nodes of equal fields are told apart by their slots.
    void moved(const compare::Record& record) {
        size_t to = slotOf(record.number(0));
        size_t from = slotOf(record.number(1));
        if (record.event == "placed") {
            // The node offered last, or the root before any was.
            slots_[to] = static_cast<long long>(offered_.size()) - 1;
        } else if (record.event == "shifted") {
            slots_[to] = slots_[from];
        } else if (record.event == "lifted") {
            popped_ = slots_[0];
            slots_[0] = slots_[from];
        } else if (record.event == "swapped") {
            std::swap(slots_[to], slots_[from]);
        }
    }

   private:
    struct Offered {
        long long step;  // the node it is a child of
        std::string label;
    };

    // A slot number read, within the heap.
    static size_t slotOf(long long slot) {
        return slot >= 0 && slot < best_first::MAX_SIZE ? static_cast<size_t>(slot) : 0;
    }

    // The instance's item at a sorted position, given the sorted item
    // (weight, value) read there: the labels are found in the order the
    // positions come.
    std::string itemAt(long long level, const std::vector<double>& item) {
        while (labels_.size() <= static_cast<size_t>(level) && item.size() >= 2) {
            labels_.push_back(itemOf(instance_, claimed_, static_cast<long long>(item[0]),
                                     static_cast<long long>(item[1])));
        }
        return static_cast<size_t>(level) < labels_.size() ? labels_[static_cast<size_t>(level)]
                                                           : "?";
    }

    // The expanded node's line names its children; steps added since may
    // have moved it.
    std::string& expanded() {
        return trace_.steps[static_cast<size_t>(current_ - 1)].text;
    }

    const Instance& instance_;
    compare::Trace& trace_;
    std::vector<Offered> offered_;
    // The offered node (its index in offered_) each heap slot holds, -1
    // for the root; and the one taken from the top last.
    std::vector<long long> slots_ = std::vector<long long>(best_first::MAX_SIZE, -1);
    long long popped_ = -1;
    std::vector<bool> claimed_;
    std::vector<std::string> labels_;  // the instance item of each sorted position
    long long current_ = 0;            // the step of the node being expanded
    long long currentLevel_ = -1;
    bool tookChild_ = false;
    long long bestSoFar_ = 0;  // the program's best before the child read last
};

void buildBestFirst(const Instance& instance, const std::vector<compare::Record>& records,
                    compare::Trace& trace) {
    BestFirstTree tree(instance, trace);
    for (const compare::Record& record : records) {
        if (record.event == "removed") {
            tree.removed(record);
        } else if (record.event == "take" || record.event == "leave") {
            tree.child(record);
        } else {
            tree.moved(record);
        }
    }
}

// knapsack_breadth_first: each node as it leaves the queue (read after
// popQueue), its parent found by its level and its item flags.
void buildBreadthFirst(const Instance& instance, const std::vector<compare::Record>& records,
                       compare::Trace& trace) {
    struct Seen {
        long long level;
        std::vector<long long> items;
        long long step;
    };
    std::vector<Seen> seen;
    const long long n = static_cast<long long>(instance.weights.size());
    for (const compare::Record& record : records) {
        if (record.event != "popped") {
            continue;
        }
        long long level = record.number(0);
        long long weight = record.number(1);
        long long value = record.number(2);
        std::vector<long long> items = record.numbers(3);
        long long best = record.number(4);
        if (level < 0) {
            continue;
        }
        long long parent = 0;
        std::string label = "root";
        if (level > 0) {
            std::vector<long long> up = items;
            bool taken = static_cast<size_t>(level - 1) < up.size() &&
                         up[static_cast<size_t>(level - 1)] != 0;
            if (static_cast<size_t>(level - 1) < up.size()) {
                up[static_cast<size_t>(level - 1)] = 0;
            }
            for (const Seen& node : seen) {
                if (node.level == level - 1 && node.items == up) {
                    parent = node.step;
                }
            }
            label = (taken ? "take " : "leave ") + std::to_string(level);
        }
        std::string line = label + ": level " + std::to_string(level) + ", value " +
                           std::to_string(value) + ", weight " + std::to_string(weight);
        std::string outcome = "deeper";
        if (level == n) {
            outcome = value > best ? "best" : "leaf";
            line += value > best ? ": leaf, a new best"
                                 : ": leaf, not better than " + std::to_string(best);
        } else if (weight + instance.weights[static_cast<size_t>(level)] <= instance.capacity) {
            line += ": appends take " + std::to_string(level + 1) + " and leave " +
                    std::to_string(level + 1);
        } else {
            line += ": appends leave " + std::to_string(level + 1) + " (take " +
                    std::to_string(level + 1) + " does not fit)";
        }
        long long step =
            trace.add(compare::StepKind::Node, static_cast<int>(level), parent, line,
                      {compare::text("label", label), compare::number("level", level),
                       compare::number("value", value), compare::number("weight", weight),
                       compare::number("best", best), compare::text("outcome", outcome),
                       compare::truth("visited", true)});
        seen.push_back({level, items, step});
    }
}

// The ratio programs' greedy pass: each item in ratio order, read where
// packGreedily has decided whether it fits.
void buildGreedy(const Instance& instance, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    std::vector<bool> claimed(instance.weights.size(), false);
    for (const compare::Record& record : records) {
        std::vector<double> item = record.parts(0);  // weight, value, ratio
        if (item.size() < 3) {
            continue;
        }
        bool taken = record.number(1) != 0;
        long long room = record.number(2);
        long long weight = static_cast<long long>(item[0]);
        std::string label =
            "item " + itemOf(instance, claimed, weight, static_cast<long long>(item[1]));
        std::string why = taken ? "it fits the room of " + std::to_string(room)
                                : "its weight " + std::to_string(weight) +
                                      " is more than the room of " + std::to_string(room);
        // A weightless item has no value per unit of weight (the program's
        // quotient is inf, or nan for a value of 0).
        std::string ratio =
            weight == 0 ? "weightless" : compare::decimal(item[2]) + " per unit of weight";
        trace.add(compare::StepKind::Choice, 0, 0,
                  label + " (weight " + std::to_string(weight) + ", value " +
                      std::to_string(static_cast<long long>(item[1])) + ", " + ratio +
                      "): " + (taken ? "taken, " : "refused, ") + why,
                  {compare::text("item", label), compare::real("key", item[2]),
                   compare::truth("taken", taken), compare::text("why", why)});
    }
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    const char* bnb = "best_first::knapsackBranchAndBound";
    const char* childTest = "if (u.bound > static_cast<float>(maxProfit))";
    std::vector<std::string> child = {"u", "maxProfit", "pq.size", "items[k]"};
    std::vector<compare::Tracer> made = {
        compare::tracer("knapsack_dp_table", compare::Picture::Grid,
                        {{"above",
                          "table::bag01Ditui",
                          "DP[i][j] = DP[i - 1][j];",
                          {"i", "j", "DP[i - 1][j]", "weights[i]"}},
                         {"better",
                          "table::bag01Ditui",
                          "DP[i][j] = putIn > leftOut",
                          {"i", "j", "putIn > leftOut ? putIn : leftOut", "putIn", "leftOut"}},
                         {"back",
                          "table::printResult",
                          "if (DP[i][v] == DP[i - 1][v])",
                          {"i", "v", "DP[i][v]", "DP[i - 1][v]"}}},
                        buildTable, instance),
        compare::tracer(
            "knapsack_backtrack", compare::Picture::Tree,
            {{"enter", "backtrack::dfs", "", {"i", "currWeight", "currValue", "bestValue"}},
             {"ceiling",
              "backtrack::dfs",
              "if (bestValue > ceiling)",
              {"i", "ceiling", "bestValue"}}},
            buildBacktrack, instance),
        compare::tracer(
            "knapsack_best_first", compare::Picture::Tree,
            {{"removed", bnb, "if (v.bound <= static_cast<float>(maxProfit))", {"v", "maxProfit"}},
             {"take", bnb, childTest, child, 1},
             {"leave", bnb, childTest, child, 2},
             // The heap's moves, each read before the program makes it.
             {"placed", "best_first::insert", "pq->nodes[i] = node;", {"i"}},
             {"shifted",
              "best_first::insert",
              "pq->nodes[i] = pq->nodes[(i - 1) / 2];",
              {"i", "(i - 1) / 2"}},
             {"lifted",
              "best_first::removeMax",
              "pq->nodes[0] = pq->nodes[pq->size];",
              {"0", "pq->size"}},
             {"swapped", "best_first::removeMax", "Node temp = pq->nodes[i];", {"i", "largest"}}},
            buildBestFirst, instance),
        compare::tracer("knapsack_breadth_first", compare::Picture::Tree,
                        {{"popped",
                          "breadth_first::bag01bfs",
                          "if (node.level == -1)",
                          {"node.level", "node.weight", "node.value", "node.items", "*maxValue"}}},
                        buildBreadthFirst, instance),
        compare::tracer("ratio_pack_seven", compare::Picture::Choices,
                        {{"choice",
                          "ratio_seven::packGreedily",
                          "if (taken[k])",
                          {"items[k]", "taken[k]", "capacity"}}},
                        buildGreedy, instance),
        compare::tracer("ratio_pack_five", compare::Picture::Choices,
                        {{"choice",
                          "ratio_five::packGreedily",
                          "if (taken[k])",
                          {"items[k]", "taken[k]", "capacity"}}},
                        buildGreedy, instance),
    };
    made[0].workSteps = compare::stepsOfKind(compare::StepKind::Cell);
    made[1].workSteps = compare::visitedNodes;
    made[1].agrees = compare::lastBestIsAnswer("value");
    made[2].workSteps = compare::visitedNodes;
    // A node's step, with its slot's moves: at most two each way in a heap
    // of 6.
    made[2].recordsPerStep = 4;
    made[3].workSteps = compare::visitedNodes;
    made[3].agrees = compare::lastBestIsAnswer("value");
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    const int n = static_cast<int>(instance.weights.size());
    const int reference = optimum(instance);

    std::vector<compare::Method> list;
    list.push_back(
        {"knapsack_dp_table", "dynamic-programming table", true,
         n > 5 || instance.capacity > 6 ? "its table is fixed at 5 items and capacity 6" : "",
         [&instance, reference] { return runTable(instance, reference); }});
    list.push_back({"knapsack_backtrack", "backtracking, value ceiling", true, "",
                    [&instance, reference] { return runBacktrack(instance, reference); }});
    list.push_back({"knapsack_best_first", "best-first branch and bound", true, "",
                    [&instance, reference] { return runBestFirst(instance, reference); }});
    list.push_back({"knapsack_breadth_first", "breadth-first search", true,
                    n > breadth_first::ITEM_COUNT ? "written for at most 3 items" : "",
                    [&instance, reference] { return runBreadthFirst(instance, reference); }});
    list.push_back(
        {"ratio_pack_seven", "greedy by value per weight", false, "", [&instance, reference] {
             return runGreedy<ratio_seven::Item>(instance, reference, ratio_seven::computeRatios,
                                                 ratio_seven::sortItems, ratio_seven::packGreedily);
         }});
    list.push_back(
        {"ratio_pack_five", "greedy by value per weight", false, "", [&instance, reference] {
             return runGreedy<ratio_five::Item>(instance, reference, ratio_five::computeRatios,
                                                ratio_five::sortItems, ratio_five::packGreedily);
         }});

    std::string heading = "knapsack: " + std::to_string(n) + (n == 1 ? " item" : " items") +
                          ", capacity " + std::to_string(instance.capacity) +
                          "; reference: dynamic programme over the capacity, optimum " +
                          std::to_string(reference);
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n items with numbers up to m (weights
// and values 0..m, a weightless item of no value too, the capacity 0..m),
// by n + m, then n, ascending; the random instances have up to 8 items and
// numbers up to 34, weightless items among them.

std::string writeInstance(const Instance& instance) {
    std::string text = std::to_string(instance.capacity) + "\n";
    for (size_t k = 0; k < instance.weights.size(); k++) {
        text +=
            std::to_string(instance.weights[k]) + " " + std::to_string(instance.values[k]) + "\n";
    }
    return text;
}

constexpr int ENUMERATED_SUM = 7;  // the largest n + m enumerated

Instance withoutItem(const Instance& instance, size_t k) {
    Instance fewer = instance;
    fewer.weights.erase(fewer.weights.begin() + static_cast<long>(k));
    fewer.values.erase(fewer.values.begin() + static_cast<long>(k));
    return fewer;
}

// Every number of the instance (the capacity too, unless it is held)
// changed by change, in one step.
template <typename Change>
Instance everyNumber(const Instance& instance, bool capacityHeld, Change change) {
    Instance changed = instance;
    if (!capacityHeld) {
        changed.capacity = change(changed.capacity);
    }
    for (size_t k = 0; k < changed.weights.size(); k++) {
        changed.weights[k] = change(changed.weights[k]);
        changed.values[k] = change(changed.values[k]);
    }
    return changed;
}

// The steps that make a knapsack smaller, fewer items first: an item
// dropped, an item dropped with the capacity lowered by its weight (what
// it filled goes with it), two items merged into one of their summed
// weight and value; then the largest number lowered by one wherever it
// is, every number halved (rounded down, then up), an item made a copy of
// a lighter and cheaper one, one number at a time lowered, and a unit of
// weight or value moved from the largest to a smaller one. Each step
// takes an item away, lowers the sum of the numbers or keeps it and lowers
// the sum of their squares, so shrinking ends.
// The steps on two items, n^2 of them, are made for at most PAIRED_ITEMS
// items; a larger instance loses items by the others first.
constexpr size_t PAIRED_ITEMS = 32;

std::vector<Instance> knapsackShrinks(const Instance& instance, bool capacityHeld) {
    const size_t n = instance.weights.size();
    const size_t paired = n <= PAIRED_ITEMS ? n : 0;
    std::vector<Instance> smaller;
    for (size_t k = 0; k < n; k++) {
        smaller.push_back(withoutItem(instance, k));
    }
    for (size_t k = 0; k < n && !capacityHeld; k++) {
        if (instance.weights[k] > 0 && instance.weights[k] <= instance.capacity) {
            Instance fewer = withoutItem(instance, k);
            fewer.capacity -= instance.weights[k];
            smaller.push_back(fewer);
        }
    }
    for (size_t j = 0; j < paired; j++) {
        for (size_t k = j + 1; k < paired; k++) {
            Instance merged = withoutItem(instance, k);
            merged.weights[j] = std::min(MAX_NUMBER, instance.weights[j] + instance.weights[k]);
            merged.values[j] = std::min(MAX_NUMBER, instance.values[j] + instance.values[k]);
            smaller.push_back(merged);
        }
    }
    int largest = capacityHeld ? 0 : instance.capacity;
    for (size_t k = 0; k < n; k++) {
        largest = std::max({largest, instance.weights[k], instance.values[k]});
    }
    // Rounded up, numbers of 0 and 1 stay as they are: a step only where one
    // is 2 or more.
    if (largest > 0) {
        smaller.push_back(everyNumber(instance, capacityHeld, [largest](int number) {
            return number == largest ? number - 1 : number;
        }));
        smaller.push_back(
            everyNumber(instance, capacityHeld, [](int number) { return number / 2; }));
    }
    if (largest > 1) {
        smaller.push_back(
            everyNumber(instance, capacityHeld, [](int number) { return (number + 1) / 2; }));
    }
    // An item's weight and value lowered by one together (its ratio kept
    // where they are equal), with the capacity too, and its weight with
    // the capacity: what the item filled shrinks with it.
    for (size_t k = 0; k < n; k++) {
        const bool both = instance.weights[k] > 0 && instance.values[k] > 0;
        const bool room = !capacityHeld && instance.weights[k] > 0 && instance.capacity > 0;
        Instance lower = instance;
        lower.weights[k]--;
        lower.values[k]--;
        if (both) {
            smaller.push_back(lower);
        }
        lower.capacity--;
        if (both && room) {
            smaller.push_back(lower);
        }
        lower.values[k]++;
        if (room) {
            smaller.push_back(lower);
        }
    }
    for (size_t k = 0; k < paired; k++) {
        for (size_t j = 0; j < paired; j++) {
            if (instance.weights[j] <= instance.weights[k] &&
                instance.values[j] <= instance.values[k] &&
                instance.weights[j] + instance.values[j] <
                    instance.weights[k] + instance.values[k]) {
                Instance copied = instance;
                copied.weights[k] = instance.weights[j];
                copied.values[k] = instance.values[j];
                smaller.push_back(copied);
            }
        }
    }
    if (!capacityHeld) {
        compare::shrinkNumber(
            instance, [](Instance& at) -> int& { return at.capacity; }, 0, smaller);
    }
    for (size_t k = 0; k < n; k++) {
        compare::shrinkNumber(
            instance, [k](Instance& at) -> int& { return at.weights[k]; }, 0, smaller);
        compare::shrinkNumber(
            instance, [k](Instance& at) -> int& { return at.values[k]; }, 0, smaller);
    }
    // One unit moved from the largest weight to a weight at least 2 below
    // it, and so for the values: the totals stay, the largest number comes
    // down, and the sum of the squares drops, so these steps end too.
    for (std::vector<int> Instance::*numbers : {&Instance::weights, &Instance::values}) {
        const std::vector<int>& list = instance.*numbers;
        const size_t top =
            static_cast<size_t>(std::max_element(list.begin(), list.end()) - list.begin());
        for (size_t k = 0; k < n; k++) {
            if (list[k] + 2 <= list[top]) {
                Instance moved = instance;
                (moved.*numbers)[top]--;
                (moved.*numbers)[k]++;
                smaller.push_back(moved);
            }
        }
    }
    return smaller;
}

compare::HuntPlan<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    const bool capacityHeld = compare::held(keep, "capacity");
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        // Every item of n, each (weight, value) pair, the largest number m
        // (all of them 0 with m = 1).
        const int pairs = (m + 1) * (m + 1);
        long total = 1;
        for (int k = 0; k < n; k++) {
            total *= pairs;
        }
        for (int capacity = 0; capacity <= (capacityHeld ? 0 : m); capacity++) {
            for (long code = 0; code < total; code++) {
                Instance instance;
                instance.capacity = capacityHeld ? given.capacity : capacity;
                int largest = instance.capacity;
                long rest = code;
                for (int k = 0; k < n; k++) {
                    int pair = static_cast<int>(rest % pairs);
                    rest /= pairs;
                    instance.weights.push_back(pair / (m + 1));
                    instance.values.push_back(pair % (m + 1));
                    largest = std::max({largest, instance.weights.back(), instance.values.back()});
                }
                if (compare::ofLargest(largest, m) || capacityHeld) {
                    out.push_back(instance);
                }
            }
        }
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [=](compare::Random& random, long round) {
        const int n = 1 + static_cast<int>(round / 64 % 8);
        const int m = 5 + static_cast<int>(round / 512 % 30);
        Instance instance;
        instance.capacity = capacityHeld ? given.capacity : random.between(0, n * m / 2);
        for (int k = 0; k < n; k++) {
            instance.weights.push_back(random.between(0, m));
            instance.values.push_back(random.between(0, m));
        }
        return instance;
    };
    hunt.shrinks = [=](const Instance& instance) {
        return knapsackShrinks(instance, capacityHeld);
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.weights.size()), "item", "items");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "items"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: N items of weights 1 to 20 and a capacity of half their
// total weight. On items of equal ratio (each worth twice its weight)
// every packing that fills the bag is as good as another, so the value
// ceiling of backtracking cuts little and its tree grows as 2^n.

constexpr const char* GROWTH_SORT = "O(n^2) time for the sort";

constexpr compare::Claim CLAIMS[] = {
    {"knapsack_dp_table", "", "ch3/knapsack_dp_table.cpp", "O(n * v) time and space for the table",
     compare::Cost::SizeTimesCapacity, compare::Stated::Bound},
    {"knapsack_backtrack", "", "ch5/knapsack_backtrack.cpp", "O(2^n) calls in the worst case",
     compare::Cost::Exponential, compare::Stated::Bound},
    {"knapsack_best_first", "", "ch6/knapsack_best_first.cpp",
     "in the worst case O(2^n) nodes are expanded", compare::Cost::Exponential,
     compare::Stated::Bound},
    {"knapsack_breadth_first", "", "ch6/knapsack_breadth_first.cpp", "at most 2^(n+1) - 1 nodes",
     compare::Cost::TreeOfLevels, compare::Stated::Bound},
    {"ratio_pack_seven", "", "ch4/ratio_pack_seven.cpp", GROWTH_SORT, compare::Cost::Square,
     compare::Stated::Bound},
    {"ratio_pack_five", "", "ch4/ratio_pack_five.cpp", GROWTH_SORT, compare::Cost::Square,
     compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of knapsack.cpp no longer quotes its program's opening comment");

// N items of weights 1 to 20, each worth ratio times its weight, or a
// random value 1 to 20 when ratio is 0.
compare::Family<Instance> itemsFamily(const char* name, const char* what, int ratio) {
    return {name, what, true, [ratio](long n, compare::Random& random) {
                Instance instance;
                int total = 0;
                for (long k = 0; k < n; k++) {
                    const int weight = random.between(1, 20);
                    instance.weights.push_back(weight);
                    instance.values.push_back(ratio > 0 ? ratio * weight : random.between(1, 20));
                    total += weight;
                }
                instance.capacity = total / 2;
                return instance;
            }};
}

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("item", "items", 1, MAX_ITEMS, CLAIMS);
    plan.families = {
        itemsFamily("random", "N items, weights and values 1 to 20, capacity half the weight", 0),
        itemsFamily("equal-ratio",
                    "N items of weights 1 to 20, each worth twice its weight, capacity half the "
                    "weight",
                    2),
    };
    return plan;
}

// The learner's function: the best value, and optionally the items.
const compare::Yours<int(const std::vector<int>&, const std::vector<int>&, int, std::vector<int>&)>
    yours("knapsack", {"weights", "values", "capacity", "chosen"},
          "the best value; chosen optional: the items taken, from 0, each once");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.weights, instance.values, instance.capacity, {}};
    call.judge = [instance](int& value, std::vector<int>& chosen) {
        std::string wrong = compare::wrongIndices(chosen, instance.weights.size(), "item");
        if (!wrong.empty()) {
            compare::Outcome outcome;
            outcome.answer = "value " + std::to_string(value);
            outcome.verdict = wrong;
            outcome.agrees = false;
            return outcome;
        }
        std::sort(chosen.begin(), chosen.end());
        return judge(instance, optimum(instance), value, chosen.empty() ? nullptr : &chosen, true);
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

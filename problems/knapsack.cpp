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
#include <vector>

#include "compare_hunt.h"
#include "compare_support.h"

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
    "value. Capacity 0 to 1000000, weights 1 to 1000000, values 0 to 1000000,\n"
    "at most 1000 items; the reference's table (items x capacity) may have at\n"
    "most 10^8 cells.",
    "# capacity\n"
    "6\n"
    "# weight value, one item a line\n"
    "3 5\n"
    "3 5\n"
    "4 7\n",
    false,
    "               capacity  the capacity: the items that fill it badly\n",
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
        std::string which = " of item " + std::to_string(item);
        int weight = 0;
        int value = 0;
        if (!compare::readInt(reader, "the weight" + which, 1, MAX_NUMBER, weight) ||
            !compare::readInt(reader, "the value" + which, 0, MAX_NUMBER, value)) {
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

// The best value of every capacity, one item at a time.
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
        int percent = reference == 0 ? 100 : static_cast<int>(100LL * value / reference);
        outcome.verdict = "short by " + std::to_string(reference - value) + " (" +
                          std::to_string(percent) + "% of " + std::to_string(reference) + ")";
        outcome.agrees = false;
    }
    return outcome;
}

compare::Outcome runTable(const Instance& instance, int reference) {
    // The table has room for 5 items and capacity 6; the unused item slots
    // stay at weight 0 and value 0, which change no cell.
    const size_t n = instance.weights.size();
    for (size_t k = 1; k <= 5; k++) {
        table::weights[k] = k <= n ? instance.weights[k - 1] : 0;
        table::values[k] = k <= n ? instance.values[k - 1] : 0;
    }
    table::bag01Ditui();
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
    return judge(instance, reference, value, &chosen, true);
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
    outcome.work = compare::counted(count, "call", "calls");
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
    outcome.work = compare::counted(count, "node expanded", "nodes expanded");
    if (dropped > 0) {
        std::string note = "its heap of " + std::to_string(best_first::MAX_SIZE) + " dropped " +
                           std::to_string(dropped) + " nodes";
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
    outcome.work =
        compare::counted(count, "node taken from the queue", "nodes taken from the queue");
    return outcome;
}

// Both ratio programs run the same greedy pass over their own Item record.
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

// The list of methods for an instance, handed to use with the table's
// heading.
int withMethods(const Instance& instance, const compare::MethodsUse& use) {
    const int n = static_cast<int>(instance.weights.size());
    const int reference = optimum(instance);

    std::vector<compare::Method> methods;
    methods.push_back(
        {"knapsack_dp_table", "dynamic-programming table", true,
         n > 5 || instance.capacity > 6 ? "its table is fixed at 5 items and capacity 6" : "",
         [&] { return runTable(instance, reference); }});
    methods.push_back({"knapsack_backtrack", "backtracking, value ceiling", true, "",
                       [&] { return runBacktrack(instance, reference); }});
    methods.push_back({"knapsack_best_first", "best-first branch and bound", true, "",
                       [&] { return runBestFirst(instance, reference); }});
    methods.push_back({"knapsack_breadth_first", "breadth-first search", true,
                       n > breadth_first::ITEM_COUNT ? "written for at most 3 items" : "",
                       [&] { return runBreadthFirst(instance, reference); }});
    methods.push_back({"ratio_pack_seven", "greedy by value per weight", false, "", [&] {
                           return runGreedy<ratio_seven::Item>(
                               instance, reference, ratio_seven::computeRatios,
                               ratio_seven::sortItems, ratio_seven::packGreedily);
                       }});
    methods.push_back({"ratio_pack_five", "greedy by value per weight", false, "", [&] {
                           return runGreedy<ratio_five::Item>(
                               instance, reference, ratio_five::computeRatios,
                               ratio_five::sortItems, ratio_five::packGreedily);
                       }});

    std::string heading = "knapsack: " + std::to_string(n) + (n == 1 ? " item" : " items") +
                          ", capacity " + std::to_string(instance.capacity) +
                          "; reference: dynamic programme over the capacity, optimum " +
                          std::to_string(reference);
    return use(heading, methods);
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n items with numbers up to m (weights
// 1..m, values 0..m, the capacity 0..m), by n + m, then n, ascending; the
// random instances have up to 8 items and numbers up to 34.

std::string writeInstance(const Instance& instance) {
    std::string text = std::to_string(instance.capacity) + "\n";
    for (size_t k = 0; k < instance.weights.size(); k++) {
        text +=
            std::to_string(instance.weights[k]) + " " + std::to_string(instance.values[k]) + "\n";
    }
    return text;
}

constexpr int ENUMERATED_SUM = 6;  // the largest n + m enumerated

compare::Hunt<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    const bool capacityHeld = compare::held(keep, "capacity");
    compare::Hunt<Instance> hunt;
    hunt.read = readInstance;
    hunt.write = writeInstance;
    hunt.withMethods = withMethods;
    hunt.parts = {{"capacity", "the capacity"}};
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        // Every item of n, each (weight, value) pair, the largest number m.
        const int pairs = m * (m + 1);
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
                    instance.weights.push_back(1 + pair / (m + 1));
                    instance.values.push_back(pair % (m + 1));
                    largest = std::max({largest, instance.weights.back(), instance.values.back()});
                }
                if (largest == m || capacityHeld) {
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
            instance.weights.push_back(random.between(1, m));
            instance.values.push_back(random.between(0, m));
        }
        return instance;
    };
    hunt.shrinks = [=](const Instance& instance) {
        std::vector<Instance> smaller;
        for (size_t k = 0; k < instance.weights.size(); k++) {
            Instance fewer = instance;
            fewer.weights.erase(fewer.weights.begin() + static_cast<long>(k));
            fewer.values.erase(fewer.values.begin() + static_cast<long>(k));
            smaller.push_back(fewer);
        }
        if (!capacityHeld && instance.capacity > 0) {
            smaller.push_back(instance);
            smaller.back().capacity /= 2;
            smaller.push_back(instance);
            smaller.back().capacity--;
        }
        for (size_t k = 0; k < instance.weights.size(); k++) {
            for (std::vector<int> Instance::*numbers : {&Instance::weights, &Instance::values}) {
                const int low = numbers == &Instance::weights ? 1 : 0;
                if ((instance.*numbers)[k] > low) {
                    Instance lower = instance;
                    (lower.*numbers)[k] = std::max(low, (lower.*numbers)[k] / 2);
                    smaller.push_back(lower);
                    lower = instance;
                    (lower.*numbers)[k]--;
                    smaller.push_back(lower);
                }
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.weights.size()), "item", "items");
    };
    return hunt;
}

}  // namespace

// The fuzz target of the reader includes this file without its main.
#ifndef COMPARE_READER_ONLY
int main(int argc, char** argv) {
    compare::Options options;
    const Instance instance = compare::loadInstance(problem, argc, argv, options, readInstance);
    if (options.hunt) {
        return compare::hunt(problem, options, huntPlan(instance, options.keep), instance);
    }
    return withMethods(
        instance, [&](const std::string& heading, const std::vector<compare::Method>& methods) {
            return compare::runAll(heading, methods, options);
        });
}
#endif

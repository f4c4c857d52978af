// The travelling salesman on one distance matrix by the course's exhaustive
// backtracking, against an enumeration of every tour.
//
// Method: the reference walks every order of the cities 1..n-1 after city
// 0 (std::next_permutation) and keeps the shortest closed tour. The
// backtracking search keeps its matrix and its best tour in file-scope
// arrays that hold 4 cities, so it runs on at most 4.
//
// Cost of the reference: O((n-1)! n) time and O(n) space, so it takes at
// most 10 cities.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace tsp {
#define main tsp_backtrack_main
#include "ch6/tsp_backtrack.cpp"
#undef main
}  // namespace tsp

namespace {

const compare::Problem problem = {
    "tsp",
    "The travelling salesman: the number of cities n, then the n x n distance\n"
    "matrix, a row a line (row i holds the distances from city i; the diagonal\n"
    "is read but unused, except with a single city, whose tour is the road from\n"
    "it back to itself). 1 to 10 cities (the reference enumerates every tour),\n"
    "distances 0 to 1000000. The backtracking program holds 4 cities at most.",
    "4\n"
    "0 30 6 4\n"
    "30 0 5 10\n"
    "6 5 0 20\n"
    "4 10 20 0\n",
};

constexpr int MAX_CITIES = 10;
constexpr int MAX_DISTANCE = 1000000;

struct Instance {
    int n = 0;
    std::vector<std::vector<int>> dist;
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    if (!compare::readInt(reader, "the number of cities", 1, MAX_CITIES, instance.n)) {
        return false;
    }
    const size_t n = static_cast<size_t>(instance.n);
    instance.dist.assign(n, std::vector<int>(n, 0));
    for (size_t i = 0; i < n; i++) {
        for (size_t j = 0; j < n; j++) {
            std::string what =
                "the distance from city " + std::to_string(i) + " to city " + std::to_string(j);
            if (!compare::readInt(reader, what, 0, MAX_DISTANCE, instance.dist[i][j])) {
                return false;
            }
        }
    }
    return compare::expectEnd(reader, "the matrix");
}

std::string describe(const std::vector<int>& path, long long cost) {
    std::string text = "length " + std::to_string(cost) + ", tour";
    for (int city : path) {
        text += " " + std::to_string(city);
    }
    return text + " 0";
}

// The shortest tour from city 0, by every order of the others; the first
// in lexicographic order among equal lengths.
long long shortestTour(const Instance& instance, std::vector<int>& best) {
    std::vector<int> order(static_cast<size_t>(instance.n));
    for (size_t k = 0; k < order.size(); k++) {
        order[k] = static_cast<int>(k);
    }
    long long bestCost = -1;
    do {
        long long cost = 0;
        for (size_t k = 0; k < order.size(); k++) {
            cost += instance.dist[static_cast<size_t>(order[k])]
                                 [static_cast<size_t>(order[(k + 1) % order.size()])];
        }
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = order;
        }
    } while (std::next_permutation(order.begin() + 1, order.end()));
    return bestCost;
}

// A tour of every city from city 0 and the length it is said to have,
// against the shortest; an empty tour: the length alone.
compare::Outcome judgeTour(const Instance& instance, const std::vector<int>& tour, long long cost,
                           long long reference) {
    compare::Outcome outcome;
    outcome.answer = tour.empty() ? "length " + std::to_string(cost) : describe(tour, cost);
    long long length = cost;
    if (!tour.empty()) {
        length = 0;
        for (size_t k = 0; k < tour.size(); k++) {
            length += instance.dist[static_cast<size_t>(tour[k])]
                                   [static_cast<size_t>(tour[(k + 1) % tour.size()])];
        }
    }
    if (length != cost) {
        outcome.verdict = "wrong: that tour has length " + std::to_string(length);
        outcome.agrees = false;
    } else if (cost == reference) {
        outcome.verdict = "agrees";
    } else {
        outcome.verdict = "differs: the shortest tour has length " + std::to_string(reference);
        outcome.agrees = false;
    }
    return outcome;
}

compare::Outcome runBacktrack(const Instance& instance, long long reference) {
    compare::Outcome outcome;
    if (instance.n > 4) {
        outcome.answer = "not run: its arrays hold at most 4 cities";
        return outcome;
    }
    // The program's state, as its main leaves it before the search.
    tsp::n = instance.n;
    for (int i = 0; i < instance.n; i++) {
        for (int j = 0; j < instance.n; j++) {
            tsp::dist[i][j] = instance.dist[static_cast<size_t>(i)][static_cast<size_t>(j)];
        }
    }
    for (int i = 0; i < 4; i++) {
        tsp::visited[i] = 0;
        tsp::bestPath[i] = 0;
    }
    tsp::bestCost = INT_MAX;
    int path[4];
    tsp::visited[0] = 1;
    path[0] = 0;
    compare::watch(tsp::backtrack);
    tsp::backtrack(0, 1, 0, path);
    long long nodes = compare::calls();  // one call a node of the search tree

    std::vector<int> tour(tsp::bestPath, tsp::bestPath + instance.n);
    outcome = judgeTour(instance, tour, tsp::bestCost, reference);
    outcome.work = compare::counted(nodes, "node visited", "nodes visited");
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): what the debugger reads in the program, and the
// steps made of it.

// The search tree of tsp_backtrack: a node per call of backtrack (read at
// its entry: the city just added, how many are on the path, the length so
// far), and at each complete path the tour's length with the road back to
// city 0 and the best so far. The method cuts nothing on its length: a
// city already on the path is no branch of the node, so every node is
// entered and every leaf is a whole tour.
void buildTour(const Instance& instance, const std::vector<compare::Record>& records,
               compare::Trace& trace) {
    struct Open {
        // cppcheck-suppress unusedStructMember
        long long step;  // read as path.back().step, which cppcheck does not follow
        long long city;
    };
    std::vector<Open> path;
    long long leaf = 0;  // the step of the complete path whose tour is being closed
    std::string leafLine;
    for (const compare::Record& record : records) {
        if (record.event == "enter") {
            long long city = record.number(0);
            long long count = record.number(1);
            long long length = record.number(2);
            while (!path.empty() && static_cast<long long>(path.size()) >= count) {
                path.pop_back();
            }
            long long parent = path.empty() ? 0 : path.back().step;
            std::string label = path.empty() ? "root" : "city " + std::to_string(city);
            std::string line =
                (path.empty() ? "root: city " + std::to_string(city) + ", " : label + " next: ") +
                "length " + std::to_string(length);
            bool complete = count >= instance.n;
            std::vector<compare::Value> values = {
                compare::text("label", label), compare::number("city", city),
                compare::number("length", length),
                compare::text("outcome", complete ? "leaf" : "deeper"),
                compare::truth("visited", true)};
            long long step = trace.add(compare::StepKind::Node, static_cast<int>(count - 1), parent,
                                       line + (complete ? ": leaf" : ": deeper"), values);
            path.push_back({step, city});
            leaf = complete ? step : 0;
            leafLine = line;
        } else if (record.event == "tour" && leaf > 0) {
            long long tour = record.number(0);
            long long best = record.number(1);
            std::string cities;
            for (const Open& node : path) {
                cities += std::to_string(node.city) + " ";
            }
            cities += "0";
            compare::Step& step = trace.steps[static_cast<size_t>(leaf - 1)];
            step.text = leafLine + "; back to 0: tour " + cities + ", length " +
                        std::to_string(tour) + ": ";
            bool better = tour < best;
            if (better) {
                step.text += "a new best";
            } else if (tour == best) {
                step.text += "leaf, as short as the best so far " + std::to_string(best) +
                             ": the first found is kept";
            } else {
                step.text += "leaf, longer than the best so far " + std::to_string(best);
            }
            for (compare::Value& value : step.values) {
                if (value.name == "outcome") {
                    value = compare::text("outcome", better ? "best" : "leaf");
                }
            }
            step.values.push_back(compare::text("tour", cities));
            step.values.push_back(compare::number("tour_length", tour));
            if (best != INT_MAX) {
                step.values.push_back(compare::number("best", best));
            }
            leaf = 0;
        }
    }
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::tracer("tsp_backtrack", compare::Picture::Tree,
                        {{"enter", "tsp::backtrack", "", {"currentCity", "count", "cost"}},
                         {"tour", "tsp::backtrack", "if (cost < bestCost)", {"cost", "bestCost"}}},
                        buildTour, instance),
    };
    made[0].workSteps = compare::visitedNodes;
    made[0].agrees = compare::lastBestIsAnswer("tour_length");
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    std::vector<int> best;
    const long long reference = shortestTour(instance, best);

    std::vector<compare::Method> list;
    list.push_back({"tsp_backtrack", "exhaustive backtracking", true,
                    instance.n > 4 ? "its arrays hold at most 4 cities" : "",
                    [&instance, reference] { return runBacktrack(instance, reference); }});

    std::string heading = "tsp: " + std::to_string(instance.n) +
                          (instance.n == 1 ? " city" : " cities") +
                          "; reference: every tour enumerated, " + describe(best, reference);
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes n cities with distances 0..m off the
// diagonal (0 on it), by n + m, then n, ascending; the random matrices have
// 1 to 4 cities (the backtracking program's limit).

std::string writeInstance(const Instance& instance) {
    std::string text = std::to_string(instance.n) + "\n";
    for (const std::vector<int>& row : instance.dist) {
        for (size_t j = 0; j < row.size(); j++) {
            text += (j == 0 ? "" : " ") + std::to_string(row[j]);
        }
        text += "\n";
    }
    return text;
}

constexpr int ENUMERATED_SUM = 5;  // the largest n + m enumerated

// The matrix of n cities whose distances off the diagonal are given, row
// by row.
Instance citiesOf(int n, const std::vector<int>& distances) {
    Instance instance;
    instance.n = n;
    instance.dist.assign(static_cast<size_t>(n), std::vector<int>(static_cast<size_t>(n), 0));
    size_t next = 0;
    for (size_t i = 0; i < instance.dist.size(); i++) {
        for (size_t j = 0; j < instance.dist.size(); j++) {
            instance.dist[i][j] = i == j ? 0 : distances[next++];
        }
    }
    return instance;
}

compare::HuntPlan<Instance> huntPlan(const Instance&, const std::vector<std::string>&) {
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [](int level, std::vector<Instance>& out) {
        const int n = compare::levelAt(level).n;
        const int m = compare::levelAt(level).m;
        if (n == 1) {
            // One city has no distance but its diagonal.
            if (m == 1) {
                out.push_back(citiesOf(1, {}));
            }
        } else {
            compare::everyList(n * (n - 1), 0, m, [&](const std::vector<int>& distances) {
                if (compare::ofLargest(*std::max_element(distances.begin(), distances.end()), m)) {
                    out.push_back(citiesOf(n, distances));
                }
            });
        }
        return n + m < ENUMERATED_SUM || m > 1;
    };
    hunt.random = [](compare::Random& random, long round) {
        const int n = 1 + static_cast<int>(round / 64 % 4);
        const int m = 5 + static_cast<int>(round / 256 % 40);
        std::vector<int> distances;
        distances.reserve(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
        for (int k = 0; k < n * (n - 1); k++) {
            distances.push_back(random.between(0, m));
        }
        return citiesOf(n, distances);
    };
    hunt.shrinks = [](const Instance& instance) {
        std::vector<Instance> smaller;
        // A city left out, then a distance lowered.
        for (size_t city = 0; city < instance.dist.size() && instance.n > 1; city++) {
            Instance fewer = instance;
            fewer.n--;
            fewer.dist.erase(fewer.dist.begin() + static_cast<long>(city));
            for (std::vector<int>& row : fewer.dist) {
                row.erase(row.begin() + static_cast<long>(city));
            }
            smaller.push_back(fewer);
        }
        for (size_t i = 0; i < instance.dist.size(); i++) {
            for (size_t j = 0; j < instance.dist.size(); j++) {
                compare::shrinkNumber(
                    instance, [=](Instance& at) -> int& { return at.dist[i][j]; }, 0, smaller);
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(instance.n, "city", "cities");
    };
    hunt.covered = [](int levels) { return compare::coveredUpToSum(levels, "cities"); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: N cities, the roads between two 1 to 100 long, the same
// both ways.

constexpr compare::Claim CLAIMS[] = {
    {"tsp_backtrack", "", "ch6/tsp_backtrack.cpp", "each built in O(n), so O(n!) time",
     compare::Cost::Factorial, compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of tsp.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("city", "cities", 2, MAX_CITIES, CLAIMS);
    plan.families = {
        {"random", "N cities, roads 1 to 100 long, the same both ways", true,
         [](long n, compare::Random& random) {
             Instance instance;
             instance.n = static_cast<int>(n);
             const size_t cities = static_cast<size_t>(n);
             instance.dist.assign(cities, std::vector<int>(cities, 0));
             for (size_t i = 0; i < cities; i++) {
                 for (size_t j = i + 1; j < cities; j++) {
                     instance.dist[i][j] = random.between(1, 100);
                     instance.dist[j][i] = instance.dist[i][j];
                 }
             }
             return instance;
         }},
    };
    return plan;
}

// The learner's function: the shortest tour's length, and optionally the
// tour, its cities from 0 in the order visited.
const compare::Yours<int(const std::vector<std::vector<int>>&, std::vector<int>&)> yours(
    "bestTour", {"dist", "tour"},
    "the shortest tour's length; tour optional: the cities from 0 in the order visited, from "
    "city 0");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.dist, {}};
    call.judge = [instance](int& length, std::vector<int>& tour) {
        std::string wrong = compare::wrongIndices(tour, static_cast<size_t>(instance.n), "city");
        if (wrong.empty() && !tour.empty() &&
            (tour.size() != static_cast<size_t>(instance.n) || tour[0] != 0)) {
            wrong = "wrong: a tour visits each of the " + std::to_string(instance.n) +
                    " cities once, from city 0";
        }
        std::vector<int> best;
        compare::Outcome outcome = judgeTour(instance, wrong.empty() ? tour : std::vector<int>(),
                                             length, shortestTour(instance, best));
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

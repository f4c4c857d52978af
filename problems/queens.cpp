// N-queens on one board size by the course's searches: the recursive search
// with its trace and the iterative search of queens_two_ways, and the
// spaced-queens search of queens_spacing_scan on the same board, each
// through its program's own functions.
//
// Method: the reference is a bitmask backtracking (the columns and the two
// diagonals taken so far as bit sets, the free columns of a row as one
// word, tried from column 1 up); it counts the solutions, keeps the first
// in column order, and counts the partial boards, which fixes how many
// placements the programs' searches try and so how long the trace is. The
// spacing rule (queens at least 2 apart in row and in column) is met by one
// queen on a board of 1 and by no board of 2 or more, whose adjacent rows
// are 1 apart.
//
// Cost of the reference: one step per partial board, at most n! of them;
// 2.7 x 10^7 for a board of 14, the largest accepted.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace two_ways {
#define main queens_two_ways_main
#include "ch5/queens_two_ways.cpp"
#undef main
}  // namespace two_ways

namespace spacing {
#define main queens_spacing_scan_main
#include "final/queens_spacing_scan.cpp"
#undef main
}  // namespace spacing

namespace {

const compare::Problem problem = {
    "queens",
    "N-queens: one number, the board size, 1 to 14. The reference counts every\n"
    "solution, which takes too long on larger boards. The recursive search prints a\n"
    "trace line for every placement it tries; it is not run when its trace would\n"
    "pass 2000000 lines (boards of 12 and more). On a board of 14 the iterative\n"
    "search takes seconds: --timeout S gives it more time. The spaced search keeps\n"
    "any two queens at least 2 apart in row and in column.",
    "# the board size\n"
    "6\n",
};

constexpr int MAX_BOARD = 14;
constexpr long long MAX_TRACE_LINES = 2000000;

bool readInstance(compare::Reader& reader, int& n) {
    if (!compare::readInt(reader, "the board size", -2147483648LL, 2147483647LL, n)) {
        return false;
    }
    if (n < 1) {
        return compare::fail(reader,
                             "the board size must be at least 1, found " + std::to_string(n));
    }
    if (n > MAX_BOARD) {
        return compare::fail(reader, "a board of " + std::to_string(n) + " is over the limit of " +
                                         std::to_string(MAX_BOARD) +
                                         ": the reference counts every solution, which takes "
                                         "too long on larger boards");
    }
    return compare::expectEnd(reader, "the board size");
}

struct Census {
    long long solutions = 0;
    long long partialBoards = 0;  // boards of 0 to n - 1 rows with no two queens in conflict
    std::vector<int> first;       // columns of rows 1 to n of the first solution, or empty
};

// Rows are filled from the top; row r may take the columns free in
// available[r], lowest first. taken, left and right are the columns and the
// two diagonals that the queens above attack in row r.
Census countSolutions(int n) {
    const unsigned full = (1u << n) - 1;
    std::vector<unsigned> taken(static_cast<size_t>(n) + 1, 0);
    std::vector<unsigned> left(static_cast<size_t>(n) + 1, 0);
    std::vector<unsigned> right(static_cast<size_t>(n) + 1, 0);
    std::vector<unsigned> available(static_cast<size_t>(n) + 1, 0);
    Census census;
    census.partialBoards = 1;
    available[0] = full;
    int row = 0;
    while (row >= 0) {
        if (row == n) {
            if (census.solutions == 0) {
                for (int r = 0; r < n; r++) {
                    unsigned bit =
                        taken[static_cast<size_t>(r) + 1] ^ taken[static_cast<size_t>(r)];
                    int column = 1;
                    while ((bit >> (column - 1)) != 1) {
                        column++;
                    }
                    census.first.push_back(column);
                }
            }
            census.solutions++;
            row--;
            continue;
        }
        const size_t r = static_cast<size_t>(row);
        if (available[r] == 0) {
            row--;
            continue;
        }
        const unsigned bit = available[r] & (0u - available[r]);
        available[r] ^= bit;
        taken[r + 1] = taken[r] | bit;
        left[r + 1] = ((left[r] | bit) << 1) & full;
        right[r + 1] = (right[r] | bit) >> 1;
        available[r + 1] = full & ~(taken[r + 1] | left[r + 1] | right[r + 1]);
        row++;
        if (row < n) {
            census.partialBoards++;
        }
    }
    return census;
}

// Whether every two queens of the board stand at least 2 apart in row and
// in column and share no column and no diagonal.
bool isSpacedBoard(const std::vector<int>& columns) {
    for (size_t i = 0; i < columns.size(); i++) {
        for (size_t j = i + 1; j < columns.size(); j++) {
            int across = std::abs(columns[j] - columns[i]);
            int down = static_cast<int>(j - i);
            if (across == 0 || across == down || across < 2 || down < 2) {
                return false;
            }
        }
    }
    return true;
}

// The work of every search: its calls of place, one a placement tried.
std::string placements(long long tests) {
    return compare::counted(tests, "placement tried", "placements tried");
}

std::string board(const std::vector<int>& columns) {
    std::string text;
    for (int column : columns) {
        text += (text.empty() ? "" : " ") + std::to_string(column);
    }
    return text;
}

std::string solutions(long long count, const std::vector<int>& first) {
    if (count == 0) {
        return "no solution";
    }
    if (count == 1) {
        return "1 solution: " + board(first);
    }
    return std::to_string(count) + " solutions, first " + board(first);
}

// The columns of a solution line: each column is followed by a tab.
std::vector<int> columnsOf(const std::string& line) {
    std::vector<int> columns;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        columns.push_back(std::atoi(line.substr(start, tab - start).c_str()));
        start = tab + 1;
    }
    return columns;
}

struct Report {
    long long solutions = 0;
    long long traceLines = 0;
    std::vector<int> first;
};

// Sorts what a search printed into trace lines ("i=3,j=2") and solution
// lines.
Report readReport(const std::string& text) {
    Report report;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (text.compare(start, 2, "i=") == 0) {
            report.traceLines++;
        } else {
            if (report.solutions == 0) {
                report.first = columnsOf(text.substr(start, end - start));
            }
            report.solutions++;
        }
        start = end + 1;
    }
    return report;
}

compare::Outcome judge(const Report& report, const Census& reference) {
    compare::Outcome outcome;
    outcome.answer = solutions(report.solutions, report.first);
    if (report.solutions == reference.solutions && report.first == reference.first) {
        outcome.verdict = "agrees";
    } else {
        outcome.verdict =
            "differs: the reference finds " + solutions(reference.solutions, reference.first);
        outcome.agrees = false;
    }
    return outcome;
}

compare::Outcome runRecursive(int n, const Census& reference) {
    std::vector<int> x(static_cast<size_t>(n) + 1, 0);
    size_t before = compare::printed().size();
    compare::watch(two_ways::place);
    two_ways::nQueenRec(x.data(), 1, n);
    long long tests = compare::calls();
    Report report = readReport(compare::printed().substr(before));
    compare::Outcome outcome = judge(report, reference);
    long long tried = reference.partialBoards * n;
    if (outcome.agrees && report.traceLines != tried) {
        outcome.verdict = "differs: its trace should have " + std::to_string(tried) +
                          " lines, one a placement tried";
        outcome.agrees = false;
    }
    outcome.work = placements(tests);
    return outcome;
}

compare::Outcome runIterative(int n, const Census& reference) {
    std::vector<int> x(static_cast<size_t>(n) + 1, 0);
    size_t before = compare::printed().size();
    compare::watch(two_ways::place);
    two_ways::nQNoRec(x.data(), n);
    long long tests = compare::calls();
    compare::Outcome outcome = judge(readReport(compare::printed().substr(before)), reference);
    outcome.work = placements(tests);
    return outcome;
}

compare::Outcome runSpacing(int n) {
    std::vector<int> x(static_cast<size_t>(n) + 1, 0);
    int found = 0;
    compare::watch(spacing::place);
    spacing::nQNoRec(x.data(), n, &found);
    long long tests = compare::calls();
    compare::Outcome outcome;
    const bool exists = n == 1;
    if (found != 0) {
        std::vector<int> columns(x.begin() + 1, x.end());
        outcome.answer = "a spaced board: " + board(columns);
        if (!isSpacedBoard(columns)) {
            outcome.verdict = "wrong: two of its queens are too close";
            outcome.agrees = false;
        } else {
            outcome.verdict = exists ? "agrees" : "differs: no board of 2 or more is spaced";
            outcome.agrees = exists;
        }
    } else {
        outcome.answer = "no spaced board";
        outcome.verdict = exists ? "differs: one queen alone is spaced" : "agrees";
        outcome.agrees = !exists;
    }
    outcome.work = placements(tests);
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): what the debugger reads in each program, and the
// steps made of it.

// The search tree of a queens search: a node per call of place, the test of
// one placement, read where place returns: the row and column of the queen
// placed, and for a rejection the queen of the earlier row that it clashes
// with. Each return of place is one reason (reasons lists them in the
// order of the returns); the placement of a queen in the last row that
// passes completes a board.
void buildQueens(int n, const std::vector<compare::Record>& records, compare::Trace& trace,
                 const std::vector<std::string>& reasons) {
    std::vector<long long> open;  // the step of the queen standing in each row above
    std::vector<long long> columns;
    long long solved = 0;
    for (const compare::Record& record : records) {
        long long row = record.number(0);
        long long column = record.number(1);
        if (row < 1 || row > n) {
            continue;
        }
        open.resize(static_cast<size_t>(row) - 1, 0);
        columns.resize(static_cast<size_t>(row) - 1, 0);
        long long parent = row > 1 ? open.back() : 0;
        std::string label = "row " + std::to_string(row) + " col " + std::to_string(column);
        std::vector<compare::Value> values = {compare::text("label", label),
                                              compare::number("row", row),
                                              compare::number("col", column)};
        std::string line = label + ": ";
        std::string outcome = "deeper";
        if (record.event == "free") {
            columns.push_back(column);
            if (row == n) {
                outcome = "best";
                solved++;
                std::string text = board(std::vector<int>(columns.begin(), columns.end()));
                line += "safe: solution " + std::to_string(solved) + ", " + text;
                values.push_back(compare::number("solution", solved));
                values.push_back(compare::text("board", text));
            } else {
                line += "safe: deeper";
            }
        } else {
            size_t which = static_cast<size_t>(record.event[0] - '0');
            std::string reason = (which < reasons.size() ? reasons[which] : "clashes") +
                                 " the queen of row " + std::to_string(record.number(2)) +
                                 " (col " + std::to_string(record.number(3)) + ")";
            outcome = "cut";
            line += "cut, " + reason;
            values.push_back(compare::text("reason", reason));
            values.push_back(compare::number("clash_row", record.number(2)));
            values.push_back(compare::number("clash_col", record.number(3)));
        }
        values.push_back(compare::text("outcome", outcome));
        values.push_back(compare::truth("visited", true));
        long long step =
            trace.add(compare::StepKind::Node, static_cast<int>(row - 1), parent, line, values);
        if (record.event == "free") {
            open.push_back(step);
        }
    }
}

void buildTwoWays(const int& n, const std::vector<compare::Record>& records,
                  compare::Trace& trace) {
    buildQueens(n, records, trace,
                {"attacked along its column by", "attacked along a diagonal by"});
}

void buildSpacing(const int& n, const std::vector<compare::Record>& records,
                  compare::Trace& trace) {
    std::string apart = std::to_string(spacing::MIN_DISTANCE);
    buildQueens(n, records, trace,
                {"attacked along its column by", "attacked along a diagonal by",
                 "fewer than " + apart + " columns from", "fewer than " + apart + " rows from"});
}

// The probes of one place function: its accepting return, and each
// rejecting return (its event the index of its reason: "0", "1", ...),
// which reads the queen of the earlier row i as well.
std::vector<compare::Probe> placeProbes(const std::string& function,
                                        const std::vector<std::string>& rejections) {
    std::vector<compare::Probe> probes = {{"free", function, "return 1;", {"j", "x[j]"}}};
    for (size_t k = 0; k < rejections.size(); k++) {
        probes.push_back({std::to_string(k), function, rejections[k], {"j", "x[j]", "i", "x[i]"}});
    }
    return probes;
}

std::vector<compare::Tracer> tracers(const int& n) {
    // Both searches of queens_two_ways share its place: one tracer serves
    // both rows.
    compare::Tracer twoWays = compare::tracer(
        "queens_two_ways", compare::Picture::Tree,
        placeProbes("two_ways::place", {"return 0;", "return 0;"}), buildTwoWays, n);
    twoWays.probes[2].occurrence = 2;  // the diagonal's is the second "return 0;" of place
    compare::Tracer spaced = compare::tracer(
        "queens_spacing_scan", compare::Picture::Tree,
        placeProbes("spacing::place", {"return 0;", "return 0;", "return 0;", "return 0;"}),
        buildSpacing, n);
    // Its four rejections, in the order of its tests: the same column, the
    // same diagonal, columns too close, rows too close.
    for (int k = 2; k <= 4; k++) {
        spaced.probes[static_cast<size_t>(k)].occurrence = k;
    }
    for (compare::Tracer* tracer : {&twoWays, &spaced}) {
        tracer->recordsPerStep = 1;
        tracer->stepsCountWork = true;
        tracer->workSteps = compare::visitedNodes;
    }
    return {twoWays, spaced};
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const int& n) {
    const Census reference = countSolutions(n);
    const long long traceLines = reference.partialBoards * n;

    std::vector<compare::Method> list;
    list.push_back({"queens_two_ways", "recursive, a trace line a placement", true,
                    traceLines > MAX_TRACE_LINES
                        ? "its trace would have " + std::to_string(traceLines) + " lines, over " +
                              std::to_string(MAX_TRACE_LINES)
                        : "",
                    [n, reference] { return runRecursive(n, reference); }});
    list.push_back({"queens_two_ways", "iterative, solutions only", true, "",
                    [n, reference] { return runIterative(n, reference); }});
    list.push_back({"queens_spacing_scan", "queens 2 apart, first board", true, "",
                    [n] { return runSpacing(n); }});

    std::string heading = "queens: a board of " + std::to_string(n) +
                          "; reference: bitmask search, " +
                          solutions(reference.solutions, reference.first) +
                          "; spaced queens fit on a board of 1 only";
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the boards of 1, 2, ... 14 in turn, which are all there
// are; a board shrinks by one.

std::string writeInstance(const int& n) {
    return std::to_string(n) + "\n";
}

compare::HuntPlan<int> huntPlan(const int&, const std::vector<std::string>&) {
    compare::HuntPlan<int> hunt;
    hunt.enumerate = [](int level, std::vector<int>& out) {
        out.push_back(level + 1);
        return level + 1 < MAX_BOARD;
    };
    hunt.shrinks = [](const int& n) {
        return n > 1 ? std::vector<int>{n - 1} : std::vector<int>{};
    };
    hunt.size = [](const int& n) { return "a board of " + std::to_string(n); };
    hunt.covered = [](int levels) { return "every board from 1 to " + std::to_string(levels); };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: the board of N, from 2 to the largest the tool takes (a
// board of 1 is solved by its first placement, below any count the
// programs state for n).

constexpr compare::Claim CLAIMS[] = {
    {"queens_two_ways", "", "ch5/queens_two_ways.cpp", "the searches visit at most n^n placements",
     compare::Cost::PowerOfItself, compare::Stated::Bound},
    {"queens_spacing_scan", "", "final/queens_spacing_scan.cpp",
     "the search calls place n + n^2 times", compare::Cost::LinearPlusSquare,
     compare::Stated::Exact},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of queens.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<int> growthPlan() {
    compare::GrowthPlan<int> plan;
    plan.axis = "board";
    plan.sizeName = [](long n) { return "a board of " + std::to_string(n); };
    plan.smallest = 2;
    plan.largest = MAX_BOARD;
    plan.limit = "a board of at most " + std::to_string(MAX_BOARD);
    plan.families = {
        {"board", "the board of N", false,
         [](long n, compare::Random&) { return static_cast<int>(n); }},
    };
    plan.claims.assign(std::begin(CLAIMS), std::end(CLAIMS));
    return plan;
}

// The learner's function: the number of solutions, and optionally the
// first board.
const compare::Yours<int(int, std::vector<int>&)> yours(
    "nQueens", {"n", "first"},
    "the number of solutions; first optional: the column of each row's queen, from 0, in the "
    "first board in column order");

decltype(yours)::Call yoursOn(const int& n) {
    decltype(yours)::Call call;
    call.arguments = {n, {}};
    call.judge = [n](int& count, std::vector<int>& first) {
        const Census reference = countSolutions(n);
        Report report;
        report.solutions = count;
        for (int column : first) {
            report.first.push_back(column + 1);
        }
        if (first.empty()) {
            report.first = count == reference.solutions ? reference.first : std::vector<int>();
        }
        compare::Outcome outcome = judge(report, reference);
        if (first.empty() && count > 0) {
            outcome.answer = compare::counted(count, "solution", "solutions");
        }
        return outcome;
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<int, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

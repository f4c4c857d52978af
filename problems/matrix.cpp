// The product of two square matrices by the course's two programs: the
// block product with Strassen's seven-product 2 x 2 base case, and the
// counted triple loop, each with the scalar multiplications it makes.
//
// Method: the reference is the plain triple loop in long long, so that a
// method's int sums are checked against values that cannot wrap; the
// entries and the order are bounded so that no int sum can overflow. The
// block product's multiplications are seven per base case, whose calls are
// counted; the triple loop counts its own. The block product takes orders a
// power of two from 2; the triple loop's arrays hold order 3 at most.
//
// Cost of the reference: O(n^3) time and O(n^2) space for order n.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace blocks {
// The program is compiled inside a namespace with its main renamed, so that its functions can be
// called here while neither its main nor its other names clash with the second program's. Standard
// headers it includes must already be included above: a first inclusion at this point would
// declare the library inside namespace blocks.
#define main strassen_blocks_main
#include "ch2/strassen_blocks.cpp"
#undef main
}  // namespace blocks

namespace triple {
#define main naive_matmul_count_main
#include "ch2/naive_matmul_count.cpp"
#undef main
}  // namespace triple

namespace {

// The name, the help text and an example instance in the input's format. The limits in the text
// are typed by hand, so a change to MAX_ORDER, MAX_ENTRY or TRIPLE_ORDER needs the same change
// here.
const compare::Problem problem = {
    "matrix",
    "Matrix product: the order n, then the matrix A (n rows of n entries), then\n"
    "the matrix B, the same way. Order 1 to 256, entries -1000 to 1000, so that\n"
    "no sum of the product can overflow an int. The block product takes orders\n"
    "that are a power of two, at least 2; the triple loop takes orders up to 3\n"
    "(its arrays are 3 x 3).",
    "# the order\n"
    "2\n"
    "# A\n"
    "1 2\n"
    "3 4\n"
    "# B\n"
    "5 6\n"
    "7 8\n",
};

// At both limits an element of the product is a sum of 256 terms of at most 1000 x 1000, so at
// most 256,000,000 in size, against an int's 2,147,483,647. Raising either limit needs this sum
// done again.
constexpr int MAX_ORDER = 256;
constexpr int MAX_ENTRY = 1000;
constexpr int TRIPLE_ORDER = 3;   // the triple loop's arrays are 3 x 3
// Only the 2 x 2 base case saves multiplications; the levels above it make eight block products
// each. Order 4 is therefore 8 base cases and 8 x 7 = 56 multiplications, where the triple loop
// makes 64.
constexpr int BASE_PRODUCTS = 7;  // multiplications of one 2 x 2 base case

// Both matrices have the same order, and the entry in row i, column j (from 0) is at i * n + j.
// The code below relies on a and b holding exactly n * n entries and on n being at least 1, since
// it divides by n.
struct Instance {
    int n = 0;
    std::vector<int> a;  // row-major, n * n entries
    std::vector<int> b;
};

// Reads the n x n entries of the matrix name, a row at a time.
bool readMatrix(compare::Reader& reader, const std::string& name, int n, std::vector<int>& m) {
    m.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
    for (size_t k = 0; k < m.size(); k++) {
        // Rows and columns are named from 1. With n = 2, k = 3 gives 3 / 2 + 1 = 2 and 3 % 2 + 1 =
        // 2: row 2, column 2.
        std::string what = name + "'s entry in row " +
                           std::to_string(k / static_cast<size_t>(n) + 1) + ", column " +
                           std::to_string(k % static_cast<size_t>(n) + 1);
        if (!compare::readInt(reader, what, -MAX_ENTRY, MAX_ENTRY, m[k])) {
            return false;
        }
    }
    return true;
}

// The order of the chain matters: n must be read and bounded before readMatrix sizes a matrix by
// it, and the first part that fails stops the rest, leaving the instance incomplete.
bool readInstance(compare::Reader& reader, Instance& instance) {
    return compare::readInt(reader, "the order", 1, MAX_ORDER, instance.n) &&
           readMatrix(reader, "A", instance.n, instance.a) &&
           readMatrix(reader, "B", instance.n, instance.b) &&
           compare::expectEnd(reader, "the matrix B");
}

// The plain product in long long, and the multiplications it makes.
std::vector<long long> product(const Instance& instance, long long& multiplications) {
    const size_t n = static_cast<size_t>(instance.n);
    std::vector<long long> c(n * n, 0);
    multiplications = 0;
    for (size_t i = 0; i < n; i++) {
        for (size_t k = 0; k < n; k++) {
            // left is long long, which makes the multiplication below one of long long as well.
            // With k in the middle loop, the inner loop runs along a row of b and a row of c, both
            // contiguous in memory; each element of c is complete only when k has run through, so
            // c must start at zero.
            const long long left = instance.a[i * n + k];
            for (size_t j = 0; j < n; j++) {
                c[i * n + j] += left * instance.b[k * n + j];
                multiplications++;
            }
        }
    }
    return c;
}

// A product in a few words: its rows up to order 3, else the sum of its
// entries.
std::string describe(const std::vector<long long>& c, int n) {
    // TRIPLE_ORDER serves here only as the largest order whose rows are short enough to print. The
    // example instance gives "19 22 / 43 50".
    if (n > TRIPLE_ORDER) {
        // The sum needs long long even where each entry fits an int: at order 256 it can reach
        // 65,536 x 256,000,000, about 1.7 x 10^13.
        long long sum = 0;
        for (long long entry : c) {
            sum += entry;
        }
        return "entries sum to " + std::to_string(sum);
    }
    std::string text;
    for (size_t k = 0; k < c.size(); k++) {
        // k == 0 is tested first because 0 is a multiple of n too, and would otherwise put " / "
        // in front of the first row.
        text += (k == 0                            ? ""
                 : k % static_cast<size_t>(n) == 0 ? " / "
                                                   : " ") +
                std::to_string(c[k]);
    }
    return text;
}

// Compares entry by entry and reports how many differ and where the first one is. Both lists must
// hold n * n entries: the loop runs over c and reads reference at the same index. On a match,
// outcome.agrees keeps its default.
compare::Outcome judge(const std::vector<long long>& c, int n,
                       const std::vector<long long>& reference) {
    compare::Outcome outcome;
    outcome.answer = describe(c, n);
    size_t wrong = 0;
    size_t first = 0;
    for (size_t k = 0; k < c.size(); k++) {
        if (c[k] != reference[k]) {
            // first is set only while wrong is still 0, so later differences leave it alone.
            // Differences at k = 1 and k = 3 of an order 2 product give wrong = 2 and first = 1,
            // reported as row 1, column 2.
            first = wrong == 0 ? k : first;
            wrong++;
        }
    }
    if (wrong == 0) {
        outcome.verdict = "agrees";
        return outcome;
    }
    outcome.agrees = false;
    const size_t order = static_cast<size_t>(n);
    outcome.verdict = "differs in " +
                      compare::counted(static_cast<long long>(wrong), "entry", "entries") +
                      ", first row " + std::to_string(first / order + 1) + ", column " +
                      std::to_string(first % order + 1) + ": " + std::to_string(c[first]) +
                      ", not " + std::to_string(reference[first]);
    return outcome;
}

// Runs the block product and works out its multiplications from the calls of getResult, one for
// each base case. The order must be a power of two from 2, which methods checks before it offers
// this run.
compare::Outcome runBlocks(const Instance& instance, const std::vector<long long>& reference) {
    const size_t n = static_cast<size_t>(instance.n);
    std::vector<int> c(n * n, 0);
    // The watch is set just before the product and read just after it, so that the count covers
    // this one run. Order 8 gives 4 x 4 x 4 = 64 base cases, hence 448 multiplications.
    compare::watch(blocks::getResult);
    blocks::sMM(instance.a.data(), instance.b.data(), c.data(), instance.n);
    long long baseCases = compare::calls();
    // The int result is widened entry by entry to the type of the reference, so that the
    // comparison is between equal types.
    compare::Outcome outcome =
        judge(std::vector<long long>(c.begin(), c.end()), instance.n, reference);
    outcome.work =
        compare::counted(BASE_PRODUCTS * baseCases, "multiplication", "multiplications") + " in " +
        compare::counted(baseCases, "base case", "base cases");
    return outcome;
}

// The order must be at most TRIPLE_ORDER, or the copy below would write past the fixed arrays;
// methods gives a reason instead of an empty string for larger orders.
compare::Outcome runTriple(const Instance& instance, const std::vector<long long>& reference) {
    const int n = instance.n;
    int matrix1[TRIPLE_ORDER][TRIPLE_ORDER] = {};
    int matrix2[TRIPLE_ORDER][TRIPLE_ORDER] = {};
    int result[TRIPLE_ORDER][TRIPLE_ORDER] = {};
    for (size_t k = 0; k < instance.a.size(); k++) {
        // The arrays' rows are 3 wide whatever n is, so the entries can't be copied straight
        // across: with n = 2, k = 2 belongs at [1][0], not at the third place of row 0.
        const size_t i = k / static_cast<size_t>(n);
        const size_t j = k % static_cast<size_t>(n);
        matrix1[i][j] = instance.a[k];
        matrix2[i][j] = instance.b[k];
    }
    int count = triple::multiplyCounting(matrix1, matrix2, result, n);
    std::vector<long long> c;
    // Only the n x n corner is the product. Copying the unused cells too would give judge more
    // entries than the reference has.
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            c.push_back(result[i][j]);
        }
    }
    compare::Outcome outcome = judge(c, n, reference);
    outcome.work = compare::counted(count, "multiplication", "multiplications");
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h).

// A block of order n as rows: "[1 2; 3 4]".
std::string blockText(const std::vector<long long>& entries, size_t n) {
    std::string text = "[";
    for (size_t k = 0; k < entries.size(); k++) {
        text += (k == 0 ? "" : k % n == 0 ? "; " : " ") + std::to_string(entries[k]);
    }
    return text + "]";
}

// strassen_blocks: each call of sMM that splits its matrices, read where it
// starts to (its order), and each base case in getResult as it forms the
// last element: the depth and order of the call of sMM it is in (read in
// that call's own frame, so that a base case is one stop), the operands,
// the seven products, the three elements stored and the last one's sum.
void buildBlocks(const Instance&, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    std::vector<long long> open;         // the open call's step at each depth
    std::vector<int> made(1, 0);         // the block products of each step so far
    std::vector<std::string> places(1);  // "3 of 8: " for each step but the first
    for (const compare::Record& record : records) {
        if (record.event != "call" && record.event != "leaf") {
            continue;
        }
        const size_t depth = static_cast<size_t>(std::max<long long>(record.number(0), 1));
        const long long order = record.number(1);
        open.resize(depth - 1);
        const long long parent = open.empty() ? 0 : open.back();
        std::string place;
        if (parent != 0) {
            made[static_cast<size_t>(parent)]++;
            place = std::to_string(made[static_cast<size_t>(parent)]) + " of 8: ";
        }
        const std::string label = place + (parent == 0 ? "A x B" : "block product");
        const long long step =
            trace.add(compare::StepKind::Node, static_cast<int>(depth) - 1, parent,
                      label + ", order " + std::to_string(order) +
                          (order == 2 ? "" : ": eight block products"),
                      {compare::text("label", label), compare::number("order", order),
                       compare::text("outcome", order == 2 ? "leaf" : "deeper")});
        open.push_back(step);
        made.resize(static_cast<size_t>(step) + 1, 0);
        places.resize(static_cast<size_t>(step) + 1);
        places[static_cast<size_t>(step)] = place;
        if (record.event == "leaf") {
            // The operands, the seven products, the three elements stored
            // and the last one's sum, after the call's depth and order.
            compare::Step& node = trace.steps[static_cast<size_t>(step) - 1];
            std::vector<long long> a;
            std::vector<long long> b;
            std::vector<long long> products;
            for (size_t k = 0; k < 4; k++) {
                a.push_back(record.number(k + 2));
                b.push_back(record.number(k + 6));
            }
            std::string list;
            for (size_t k = 0; k < 7; k++) {
                products.push_back(record.number(k + 10));
                list += (k == 0 ? " " : ", ") + std::string("p") + std::to_string(k + 1) + " " +
                        std::to_string(products[k]);
            }
            std::vector<long long> result = record.numbers(17);
            result.push_back(record.number(18));
            const std::string leafLabel = place + blockText(a, 2) + " x " + blockText(b, 2);
            const std::string text = blockText(result, 2);
            node.text = leafLabel + ", order 2: seven products" + list + ": " + text;
            node.values[0] = compare::text("label", leafLabel);
            node.values.push_back(compare::numbers("products", products));
            node.values.push_back(compare::text("result", text));
        }
    }
}

// naive_matmul_count: each multiplication, read where the loop adds it to
// its element (the element's sum so far, the two factors).
void buildTriple(const Instance& instance, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    const size_t n = static_cast<size_t>(instance.n);
    trace.hasGrid = true;
    compare::Grid& grid = trace.grid;
    grid.rowTitle = "row of C";
    grid.columnTitle = "column of C";
    for (size_t k = 0; k < n; k++) {
        grid.rows.push_back("row " + std::to_string(k + 1));
        grid.columns.push_back(std::to_string(k + 1));
    }
    grid.cells.assign(n, std::vector<long long>(n, 0));
    for (const compare::Record& record : records) {
        const long long i = record.number(0);
        const long long j = record.number(1);
        const long long k = record.number(2);
        const long long left = record.number(3);
        const long long right = record.number(4);
        // The element is read before the line has added to it, so the new term is added here. In
        // the example C[1][1] goes from 0 + 1 x 5 = 5 to 5 + 2 x 7 = 19.
        const long long sum = record.number(5) + left * right;
        // The signs are tested before the casts, since a negative index would turn into a huge
        // size_t. The check guards only the grid; the step is added either way.
        if (i >= 0 && j >= 0 && static_cast<size_t>(i) < n && static_cast<size_t>(j) < n) {
            grid.cells[static_cast<size_t>(i)][static_cast<size_t>(j)] = sum;
        }
        // The text counts rows and columns from 1, while the step's values below keep the indices
        // from 0.
        auto at = [](long long r, long long c) {
            return "[" + std::to_string(r + 1) + "][" + std::to_string(c + 1) + "]";
        };
        trace.add(compare::StepKind::Cell, 0, 0,
                  "C" + at(i, j) + " += A" + at(i, k) + " x B" + at(k, j) + " = " +
                      std::to_string(left) + " x " + std::to_string(right) + ": " +
                      std::to_string(sum),
                  {compare::number("row", i), compare::number("col", j),
                   compare::number("value", sum), compare::number("k", k)});
    }
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::tracer(
            "strassen_blocks", compare::Picture::Recursion,
            {{"call", "blocks::sMM", "int tlength = length / 2;", {"$depth", "length"}},
             {"leaf",
              "blocks::getResult",
              "result[3] = p5 + p1 - p3 - p7;",
              {"caller:$depth", "caller:length", "a11", "a12", "a21", "a22", "b11", "b12", "b21",
               "b22", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "*result@3", "p5 + p1 - p3 - p7"}}},
            buildBlocks, instance),
        compare::tracer("naive_matmul_count", compare::Picture::Grid,
                        {{"multiplication",
                          "triple::multiplyCounting",
                          "result[i][j] = result[i][j] + matrix1[i][k] * matrix2[k][j];",
                          {"i", "j", "k", "matrix1[i][k]", "matrix2[k][j]", "result[i][j]"}}},
                        buildTriple, instance),
    };
    made[1].recordsPerStep = 1;
    made[0].workSteps = compare::elementsOf("products");
    made[1].workSteps = compare::everyStep;
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    long long multiplications = 0;
    const std::vector<long long> reference = product(instance, multiplications);

    std::vector<compare::Method> list;
    // The string before the function is empty when the method takes this instance, otherwise the
    // reason it does not. Order 1 is refused although it is a power of two, being smaller than the
    // base case. The lambdas copy the reference but refer to the instance, which must outlive the
    // returned methods.
    list.push_back({"strassen_blocks", "blocks, Strassen's 2 x 2 base case", true,
                    instance.n >= 2 && blocks::isPowerOfTwo(instance.n)
                        ? ""
                        : "written for orders that are a power of two, at least 2",
                    [&instance, reference] { return runBlocks(instance, reference); }});
    list.push_back(
        {"naive_matmul_count", "triple loop, counted", true,
         instance.n <= TRIPLE_ORDER ? "" : "written for orders up to 3 (its arrays are 3 x 3)",
         [&instance, reference] { return runTriple(instance, reference); }});

    std::string heading = "matrix: order " + std::to_string(instance.n) +
                          "; reference: triple loop in long long, " +
                          compare::counted(multiplications, "multiplication", "multiplications") +
                          ", " + describe(reference, instance.n);
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes orders 1 and 2 with entries -m..m
// (m from 1, the pairs of zeros with m = 1), as long as a level has at
// most 6561 pairs of matrices; the random ones have orders 1, 2, 3, 4 and 8
// and entries up to the limit.

std::string writeInstance(const Instance& instance) {
    // Writes the format that readInstance reads, without the comments: the order, then A and B a
    // row to a line. The two functions must change together.
    std::string text = std::to_string(instance.n) + "\n";
    const size_t n = static_cast<size_t>(instance.n);
    for (const std::vector<int>* matrix : {&instance.a, &instance.b}) {
        for (size_t k = 0; k < matrix->size(); k++) {
            text += std::to_string((*matrix)[k]) + ((k + 1) % n == 0 ? "\n" : " ");
        }
    }
    return text;
}

// Splits one list of 2 * n * n entries, the first half for A and the second for B: for order 1,
// {3, -4} gives A = 3 and B = -4.
Instance matricesOf(int n, const std::vector<int>& entries) {
    const size_t half = entries.size() / 2;
    Instance instance;
    instance.n = n;
    instance.a.assign(entries.begin(), entries.begin() + static_cast<long>(half));
    instance.b.assign(entries.begin() + static_cast<long>(half), entries.end());
    return instance;
}

compare::HuntPlan<Instance> huntPlan(const Instance&, const std::vector<std::string>&) {
    compare::HuntPlan<Instance> hunt;
    // Levels: order 1 with m = 1..4, then order 2 with m = 1.
    hunt.enumerate = [](int level, std::vector<Instance>& out) {
        const int n = level < 4 ? 1 : 2;
        const int m = level < 4 ? level + 1 : 1;
        compare::everyList(2 * n * n, -m, m, [&](const std::vector<int>& entries) {
            int largest = 0;
            for (int entry : entries) {
                largest = std::max(largest, std::abs(entry));
            }
            if (compare::ofLargest(largest, m)) {
                out.push_back(matricesOf(n, entries));
            }
        });
        return level < 4;
    };
    hunt.random = [](compare::Random& random, long round) {
        const int orders[] = {1, 2, 3, 4, 8};
        const int n = orders[round / 64 % 5];
        const int m = round / 320 % 2 == 0 ? 9 : MAX_ENTRY;
        std::vector<int> entries;
        entries.reserve(2 * static_cast<size_t>(n) * static_cast<size_t>(n));
        for (int k = 0; k < 2 * n * n; k++) {
            entries.push_back(random.between(-m, m));
        }
        return matricesOf(n, entries);
    };
    hunt.shrinks = [](const Instance& instance) {
        std::vector<Instance> smaller;
        const size_t n = static_cast<size_t>(instance.n);
        if (n > 1) {
            // The last row and column of both left out.
            Instance lower;
            lower.n = instance.n - 1;
            for (size_t i = 0; i + 1 < n; i++) {
                for (size_t j = 0; j + 1 < n; j++) {
                    lower.a.push_back(instance.a[i * n + j]);
                    lower.b.push_back(instance.b[i * n + j]);
                }
            }
            smaller.push_back(lower);
        }
        // An entry nearer 0: halved, then one step.
        for (std::vector<int> Instance::*matrix : {&Instance::a, &Instance::b}) {
            for (size_t k = 0; k < n * n; k++) {
                const int entry = (instance.*matrix)[k];
                for (int nearer : {entry / 2, entry - (entry > 0) + (entry < 0)}) {
                    if (nearer != entry) {
                        Instance copy = instance;
                        (copy.*matrix)[k] = nearer;
                        smaller.push_back(copy);
                    }
                }
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) { return "order " + std::to_string(instance.n); };
    hunt.covered = [](int levels) {
        std::string ones = "every pair of 1 x 1 matrices with entries from -" +
                           std::to_string(levels < 4 ? levels : 4) + " to " +
                           std::to_string(levels < 4 ? levels : 4);
        return levels < 5 ? ones : ones + ", and of 2 x 2 matrices with entries from -1 to 1";
    };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: two matrices of order N with entries 0 to 9, the order
// doubling from 1 to 256.

constexpr compare::Claim CLAIMS[] = {
    {"naive_matmul_count", "", "ch2/naive_matmul_count.cpp", "n^3 multiplications",
     compare::Cost::Cube, compare::Stated::Exact},
    {"strassen_blocks", "", "ch2/strassen_blocks.cpp",
     "so O(n^3) time, the same order as the triple loop", compare::Cost::Cube,
     compare::Stated::Bound},
};
// The quoted claims are checked when this file is compiled, so rewording a program's opening
// comment stops the build until CLAIMS is brought into line.
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of matrix.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan;
    plan.axis = "order";
    plan.sizeName = [](long n) { return "order " + std::to_string(n); };
    // Of the orders 1, 2, 4 and so on to 256, the triple loop takes just 1 and 2, and the block
    // product each one from 2.
    plan.smallest = 1;
    plan.largest = MAX_ORDER;
    plan.limit = "an order of at most " + std::to_string(MAX_ORDER);
    plan.families = {
        {"random", "two matrices of order N, entries 0 to 9", true,
         [](long n, compare::Random& random) {
             Instance instance;
             instance.n = static_cast<int>(n);
             // The draws alternate between A and B, so filling one matrix after the other would
             // give different instances from the same random numbers.
             for (long k = 0; k < n * n; k++) {
                 instance.a.push_back(random.between(0, 9));
                 instance.b.push_back(random.between(0, 9));
             }
             return instance;
         }},
    };
    plan.claims.assign(std::begin(CLAIMS), std::end(CLAIMS));
    return plan;
}

// The learner's function: the product, n rows of n.
const compare::Yours<std::vector<std::vector<int>>(const std::vector<std::vector<int>>&,
                                                   const std::vector<std::vector<int>>&)>
    yours("multiplyMatrices", {"a", "b"}, "the product a x b, n rows of n entries");

// n must be at least 1, or the loop would not advance, and must divide the number of entries, or
// the last row would reach past the end. {1, 2, 3, 4} with n = 2 becomes {1, 2} and {3, 4}.
std::vector<std::vector<int>> rowsOf(const std::vector<int>& entries, int n) {
    std::vector<std::vector<int>> rows;
    for (size_t k = 0; k < entries.size(); k += static_cast<size_t>(n)) {
        rows.emplace_back(entries.begin() + static_cast<long>(k),
                          entries.begin() + static_cast<long>(k) + n);
    }
    return rows;
}

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {rowsOf(instance.a, instance.n), rowsOf(instance.b, instance.n)};
    // The instance is captured by value because the judge is moved into the returned call and may
    // run after the caller's reference has gone.
    call.judge = [instance](std::vector<std::vector<int>>& c) {
        const size_t n = static_cast<size_t>(instance.n);
        // The shape is checked before the rows are joined, since a total alone would not show it:
        // for order 2, rows of 3 and 1 entries also make 4. It also keeps judge from reading past
        // the reference.
        bool square = c.size() == n;
        for (const std::vector<int>& row : c) {
            square = square && row.size() == n;
        }
        if (!square) {
            compare::Outcome outcome;
            outcome.answer = compare::counted(static_cast<long long>(c.size()), "row", "rows");
            outcome.verdict = "wrong: the product of two matrices of order " + std::to_string(n) +
                              " has " + std::to_string(n) + " rows of " + std::to_string(n) +
                              " entries";
            outcome.agrees = false;
            return outcome;
        }
        std::vector<long long> entries;
        for (const std::vector<int>& row : c) {
            entries.insert(entries.end(), row.begin(), row.end());
        }
        // product needs somewhere to put its count, which is not used here. The reference is
        // computed when an answer is judged, not when the call is made.
        long long multiplications = 0;
        return judge(entries, instance.n, product(instance, multiplications));
    };
    return call;
}

}  // namespace

// Defined outside the unnamed namespace, as it is the compare::tool declared elsewhere and needs
// external linkage. It joins the functions above with the learner's function, whose arguments and
// answer pass as bytes.
compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

// Multiplication of two non-negative integers by the course's two programs:
// the long multiplication of digit strings and the three-product split
// carried in doubles, against the exact product.
//
// Method: the reference is long multiplication that carries at every step,
// so that no place ever holds more than one digit (the digit-string
// product's unit tests check against the same one). The long multiplication
// takes factors of up to 1000 digits. The split takes factors that fit an
// int, split at half the longer factor's digit count; its doubles hold every
// integer only up to 2^53, and where its result is off its row says by how
// much.
//
// Cost of the reference: O(L1 L2) time and O(L1 + L2) space for factors of
// L1 and L2 digits.

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ch2/tests/decimal_string_product_reference.h"
#include "machinery/problem.h"

namespace longhand {
#define main decimal_string_product_main
#include "ch2/decimal_string_product.cpp"
#undef main
}  // namespace longhand

namespace split {
#define main karatsuba_split_main
#include "ch2/karatsuba_split.cpp"
#undef main
}  // namespace split

namespace {

const compare::Problem problem = {
    "multiply",
    "Multiplication: two non-negative whole numbers in decimal, the factors,\n"
    "1 to 1000 digits each (leading zeros allowed). The long multiplication\n"
    "takes any of them; the split, carried in doubles, takes factors that fit\n"
    "an int (at most 2147483647) and is exact while its values stay below 2^53.",
    "# the two factors\n"
    "12 34\n",
    false,
    {{"first", "the first factor", "the second factors that multiply badly"}},
};

const int MAX_DIGITS = longhand::MAX_DIGITS;
constexpr long long TWO_TO_53 = 1LL << 53;
const char* const NOT_INTS = "written for factors that fit an int";

struct Instance {
    std::string x;  // the factors as written, leading zeros included
    std::string y;
};

bool readFactor(compare::Reader& reader, const std::string& what, std::string& digits) {
    if (!compare::readWord(reader, what, digits)) {
        return false;
    }
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return compare::fail(reader, "expected " + what +
                                             " (a non-negative whole number, digits 0 to 9 only), "
                                             "found " +
                                             compare::shown(digits));
        }
    }
    if (digits.size() > static_cast<size_t>(MAX_DIGITS)) {
        return compare::fail(reader, what + " has " + std::to_string(digits.size()) +
                                         " digits, more than " + std::to_string(MAX_DIGITS));
    }
    return true;
}

bool readInstance(compare::Reader& reader, Instance& instance) {
    return readFactor(reader, "the first factor", instance.x) &&
           readFactor(reader, "the second factor", instance.y) &&
           compare::expectEnd(reader, "the second factor");
}

// The digits without their leading zeros ("0" for zero).
std::string significant(const std::string& digits) {
    size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// A number short enough for a table: a long one shows its first and last
// twelve digits and its length.
std::string shortened(const std::string& digits) {
    if (digits.size() <= 30) {
        return digits;
    }
    return digits.substr(0, 12) + "..." + digits.substr(digits.size() - 12) + " (" +
           std::to_string(digits.size()) + " digits)";
}

// The factor as an int, when it fits one.
bool fitsInt(const std::string& digits, int& value) {
    std::string number = significant(digits);
    if (number.size() > 10 || strtoll(number.c_str(), nullptr, 10) > INT_MAX) {
        return false;
    }
    value = static_cast<int>(strtoll(number.c_str(), nullptr, 10));
    return true;
}

compare::Outcome judgeProduct(const std::string& product, const std::string& reference) {
    compare::Outcome outcome;
    outcome.answer = shortened(product);
    if (product == reference) {
        outcome.verdict = "agrees";
    } else {
        outcome.verdict = "differs: the product is " + shortened(reference);
        outcome.agrees = false;
    }
    return outcome;
}

compare::Outcome runLonghand(const Instance& instance, const std::string& reference) {
    std::vector<char> result(instance.x.size() + instance.y.size() + 1, '\0');
    longhand::multiply(instance.x.c_str(), instance.y.c_str(), result.data());
    compare::Outcome outcome = judgeProduct(result.data(), reference);
    // One digit product for every pair of digits, leading zeros included.
    outcome.work = compare::counted(
        static_cast<long long>(instance.x.size()) * static_cast<long long>(instance.y.size()),
        "multiplication", "multiplications");
    return outcome;
}

compare::Outcome runSplit(const Instance& instance, const std::string& reference) {
    compare::Outcome outcome;
    int x = 0;
    int y = 0;
    if (!fitsInt(instance.x, x) || !fitsInt(instance.y, y)) {
        outcome.answer = std::string("not run: ") + NOT_INTS;
        return outcome;
    }
    // Split at half the digits of the longer factor.
    const size_t longer = significant(instance.x).size() > significant(instance.y).size()
                              ? significant(instance.x).size()
                              : significant(instance.y).size();
    const int n = static_cast<int>(longer);
    compare::watch(split::bigdataride);
    double product = split::bigdataride(x, y, n);
    long long calls = compare::calls();
    // Every call but a base case makes three calls, and a base case (one
    // digit) makes the only multiplication of factors: of c calls, (2c + 1)
    // / 3 are base cases. Multiplying by a power of ten only shifts.
    outcome.work = compare::counted((2 * calls + 1) / 3, "multiplication", "multiplications") +
                   " in " + compare::counted(calls, "call", "calls") +
                   " (n = " + std::to_string(n) + ")";

    char text[64];
    snprintf(text, sizeof text, "%.0f", product);
    outcome.answer = text;
    if (outcome.answer == reference) {
        outcome.verdict = "agrees";
        return outcome;
    }
    outcome.agrees = false;
    // Both factors fit an int, so the product is below 2^62 and fits a
    // long long; so does any double near it.
    long long exact = strtoll(reference.c_str(), nullptr, 10);
    if (!(product >= 0 && product < 9.2e18)) {
        outcome.verdict = "differs: the product is " + reference;
        return outcome;
    }
    long long off = static_cast<long long>(product) - exact;
    outcome.verdict =
        std::to_string(off > 0 ? off : -off) + (off > 0 ? " too large" : " too small");
    if (exact > TWO_TO_53) {
        outcome.verdict += ": above 2^53 a double cannot hold every integer";
    }
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h).

// Up to this many digit products the long multiplication's table of
// columns goes with its trace (a row a digit of the first factor).
constexpr size_t GRID_PRODUCTS = 400;

// decimal_string_product: each digit product as multiply adds it into its
// column (read before the addition: the two digits, their product and the
// column so far),
// then each step of the carry pass (read after the carry went up: the
// column's sum and the next column's).
void buildLonghand(const Instance& instance, const std::vector<compare::Record>& records,
                   compare::Trace& trace) {
    const size_t lenA = instance.x.size();
    const size_t lenB = instance.y.size();
    const size_t columns = lenA + lenB;
    compare::Grid& grid = trace.grid;
    trace.hasGrid = lenA * lenB <= GRID_PRODUCTS;
    if (trace.hasGrid) {
        // Row i holds the products of the first factor's digit of weight
        // 10^i, the last row the digits after the carries; the columns run
        // from the highest weight down to the units, as written by hand.
        for (size_t i = 0; i < lenA; i++) {
            grid.rows.push_back(std::string(1, instance.x[lenA - 1 - i]) + " (10^" +
                                std::to_string(i) + ")");
        }
        grid.rows.push_back("carried");
        grid.rowTitle = "digit of the first factor";
        grid.columnTitle = "column: the power of 10";
        for (size_t c = 0; c < columns; c++) {
            grid.columns.push_back(std::to_string(columns - 1 - c));
        }
        grid.cells.assign(lenA + 1, std::vector<long long>(columns, 0));
    }
    auto column = [columns](long long weight) {
        return static_cast<long long>(columns) - 1 - weight;
    };
    for (const compare::Record& record : records) {
        if (record.event == "product") {
            const long long i = record.number(0);
            const long long j = record.number(1);
            const long long digitA = record.number(2);
            const long long digitB = record.number(3);
            const long long before = record.number(4);
            const long long product = record.number(5);
            if (trace.hasGrid && i >= 0 && static_cast<size_t>(i) < lenA && i + j >= 0 &&
                static_cast<size_t>(i + j) < columns) {
                grid.cells[static_cast<size_t>(i)][static_cast<size_t>(column(i + j))] = product;
            }
            trace.add(compare::StepKind::Cell, 0, 0,
                      "row " + std::to_string(i) + ": " + std::to_string(digitA) + " x " +
                          std::to_string(digitB) + " = " + std::to_string(product) +
                          " into column " + std::to_string(i + j) + ", which holds " +
                          std::to_string(before + product),
                      {compare::number("row", i), compare::number("col", column(i + j)),
                       compare::number("value", product), compare::number("column", i + j),
                       compare::number("sum", before + product)});
        } else if (record.event == "carry") {
            const long long m = record.number(0);
            const long long sum = record.number(1);
            const long long next = record.number(2);
            if (trace.hasGrid && m >= 0 && static_cast<size_t>(m + 1) < columns) {
                grid.cells[lenA][static_cast<size_t>(column(m))] = sum % 10;
                grid.cells[lenA][static_cast<size_t>(column(m + 1))] = next;
            }
            trace.add(compare::StepKind::Cell, 0, 0,
                      "carry at column " + std::to_string(m) + ": " + std::to_string(sum) +
                          " leaves digit " + std::to_string(sum % 10) + " and carries " +
                          std::to_string(sum / 10) + ", column " + std::to_string(m + 1) +
                          " holds " + std::to_string(next),
                      {compare::number("row", static_cast<long long>(lenA)),
                       compare::number("col", column(m)), compare::number("value", sum % 10),
                       compare::number("carry", sum / 10)});
        }
    }
    // The loops' bounds: every pair of digits, and a carry from every column
    // but the top one.
    trace.footer.push_back(
        compare::counted(static_cast<long long>(lenA), "digit", "digits") + " by " +
        compare::counted(static_cast<long long>(lenB), "digit", "digits") + ": " +
        compare::counted(static_cast<long long>(lenA) * static_cast<long long>(lenB),
                         "digit product", "digit products") +
        " and " +
        compare::counted(static_cast<long long>(columns) - 1, "carry step", "carry steps") +
        " in all");
}

std::string whole(double value) {
    char text[64];
    snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// karatsuba_split: each call of bigdataride as it is entered (its factors
// and digit count), then, at the line that returns, a base case's product,
// or for a call that splits, the three products its calls returned and
// the result it combines from them.
void buildSplit(const Instance&, const std::vector<compare::Record>& records,
                compare::Trace& trace) {
    std::vector<long long> open;  // the open call's step at each depth
    for (const compare::Record& record : records) {
        const size_t depth = static_cast<size_t>(std::max<long long>(record.number(0), 1));
        if (record.event == "call") {
            const long long x = record.number(1);
            const long long y = record.number(2);
            const long long n = record.number(3);
            open.resize(depth - 1);
            const long long parent = open.empty() ? 0 : open.back();
            const std::string label = std::to_string(x) + " x " + std::to_string(y);
            std::string line =
                label + ": n = " + std::to_string(n) + (n == 1 ? ", multiplied" : "");
            std::vector<compare::Value> values = {
                compare::text("label", label), compare::number("n", n),
                compare::text("outcome", n == 1 ? "leaf" : "deeper")};
            const long long step = trace.add(compare::StepKind::Node, static_cast<int>(depth) - 1,
                                             parent, line, values);
            open.push_back(step);
        } else if (record.event == "base" && depth <= open.size()) {
            compare::Step& node = trace.steps[static_cast<size_t>(open[depth - 1]) - 1];
            const double result = record.real(1);
            const size_t base = node.text.find(": n = 1, multiplied");
            if (base != std::string::npos) {
                node.text.insert(base, " = " + whole(result));
            }
            node.values.push_back({"result", whole(result)});
        } else if (record.event == "combine" && depth <= open.size()) {
            const long long step = open[depth - 1];
            const long long h = record.number(1);
            const double ac = record.real(2);
            const double bd = record.real(3);
            const double abcd = record.real(4);
            const double result = record.real(5);
            compare::Step& node = trace.steps[static_cast<size_t>(step) - 1];
            const std::string label = node.text.substr(0, node.text.find(':'));
            node.text = label + " = " + whole(result) + node.text.substr(label.size()) +
                        ", split at 10^" + std::to_string(h) + ": ac " + whole(ac) + ", bd " +
                        whole(bd) + ", (a + b)(c + d) " + whole(abcd);
            node.values.push_back({"result", whole(result)});
        }
    }
}

// The digit products of the long multiplication's trace, its work's units
// (its carries are steps too).
long long digitProducts(const compare::Trace& trace) {
    return static_cast<long long>(
        std::count_if(trace.steps.begin(), trace.steps.end(),
                      [](const compare::Step& step) { return step.text.rfind("row ", 0) == 0; }));
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::tracer(
            "decimal_string_product", compare::Picture::Grid,
            {{"product",
              "longhand::multiply",
              "arr[i + j] += (a[lenA - 1 - i] - '0') * (b[lenB - 1 - j] - '0');",
              {"i", "j", "a[lenA - 1 - i] - '0'", "b[lenB - 1 - j] - '0'", "arr[i + j]",
               "(a[lenA - 1 - i] - '0') * (b[lenB - 1 - j] - '0')"}},
             {"carry", "longhand::multiply", "arr[m] %= 10;", {"m", "arr[m]", "arr[m + 1]"}}},
            buildLonghand, instance),
        compare::tracer(
            "karatsuba_split", compare::Picture::Recursion,
            {{"call", "split::bigdataride", "", {"$depth", "x", "y", "n"}},
             {"base",
              "split::bigdataride",
              "return static_cast<double>(y) * static_cast<double>(x);",
              {"$depth", "static_cast<double>(y) * static_cast<double>(x)"}},
             {"combine",
              "split::bigdataride",
              "return pow(10.0, h) * middle + high + bd;",
              {"$depth", "h", "ac", "bd", "abcd", "pow(10.0, h) * middle + high + bd"}}},
            buildSplit, instance),
    };
    made[0].recordsPerStep = 1;
    made[1].recordsPerStep = 2;
    made[0].workSteps = digitProducts;
    made[1].workSteps = compare::stepsWhere("outcome", "\"leaf\"");
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    const std::string reference = decimal_reference::product(instance.x, instance.y);

    int x = 0;
    int y = 0;
    const bool ints = fitsInt(instance.x, x) && fitsInt(instance.y, y);
    std::vector<compare::Method> list;
    list.push_back({"decimal_string_product", "long multiplication, one carry pass", true, "",
                    [&instance, reference] { return runLonghand(instance, reference); }});
    list.push_back({"karatsuba_split", "three products a level, in doubles", true,
                    ints ? "" : NOT_INTS,
                    [&instance, reference] { return runSplit(instance, reference); }});

    std::string heading =
        "multiply: " +
        compare::counted(static_cast<long long>(instance.x.size()), "digit", "digits") + " x " +
        compare::counted(static_cast<long long>(instance.y.size()), "digit", "digits") +
        "; reference: long multiplication carried at every step, " + shortened(reference);
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the enumeration takes every pair of factors without leading
// zeros of 2 digits in all, then 3 and 4; the random pairs have 1 to 10
// digits each and fit an int (the split is not run on others).

std::string writeInstance(const Instance& instance) {
    return instance.x + " " + instance.y + "\n";
}

constexpr int ENUMERATED_DIGITS = 4;

// Every number of the given digits without leading zeros ("0" of one).
std::vector<std::string> numbersOf(int digits) {
    std::vector<std::string> numbers;
    long low = 1;
    for (int k = 1; k < digits; k++) {
        low *= 10;
    }
    for (long number = digits == 1 ? 0 : low; number < low * 10; number++) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

// The largest number of the given digits, at most as many as an int's,
// that fits an int (the split takes no other).
std::string largestOf(size_t digits) {
    const std::string largestInt = std::to_string(INT_MAX);
    return digits < largestInt.size() ? std::string(digits, '9') : largestInt;
}

// The steps that make a product smaller, fewer digits first: a digit left
// out of a factor, the largest factors of one digit fewer in all, the
// factor made a copy of the other where that is shorter (or as long and
// lower); then digits lowered to the other factor's digit at the same
// place, all of them at once and one at a time, and one digit at a time
// lowered by one. Each step leaves out a digit or lowers one, so
// shrinking ends.
std::vector<Instance> productShrinks(const Instance& instance, bool firstHeld) {
    std::vector<Instance> smaller;
    std::vector<std::string Instance::*> shrunk = {&Instance::x, &Instance::y};
    if (firstHeld) {
        shrunk.erase(shrunk.begin());
    }
    for (std::string Instance::*factor : shrunk) {
        const std::string& digits = instance.*factor;
        for (size_t k = 0; k < digits.size() && digits.size() > 1; k++) {
            Instance shorter = instance;
            (shorter.*factor).erase(k, 1);
            smaller.push_back(shorter);
        }
    }
    // The largest factors of one digit fewer in all, every way of sharing
    // the digits: where a miss needs a large product, a digit left out of
    // a factor whose digits are already low never keeps it, and the lowering
    // below finds the digits that matter again.
    const size_t digitsInAll = instance.x.size() + instance.y.size() - 1;
    const size_t intDigits = std::to_string(INT_MAX).size();
    for (size_t a = firstHeld ? instance.x.size() : 1; a < digitsInAll; a++) {
        if (a > intDigits || digitsInAll - a > intDigits) {
            continue;
        }
        Instance largest = instance;
        if (!firstHeld) {
            largest.x = largestOf(a);
        }
        largest.y = largestOf(digitsInAll - a);
        smaller.push_back(largest);
        if (firstHeld) {
            break;
        }
    }
    for (std::string Instance::*factor : shrunk) {
        const std::string& digits = instance.*factor;
        const std::string& other = instance.*(factor == &Instance::x ? &Instance::y : &Instance::x);
        if (other.size() < digits.size() || (other.size() == digits.size() && other < digits)) {
            Instance equal = instance;
            equal.*factor = other;
            smaller.push_back(equal);
        }
    }
    for (std::string Instance::*factor : shrunk) {
        const std::string& digits = instance.*factor;
        const std::string& other = instance.*(factor == &Instance::x ? &Instance::y : &Instance::x);
        Instance lowest = instance;
        std::vector<Instance> each;
        for (size_t k = 0; k < digits.size() && k < other.size(); k++) {
            if (other[k] < digits[k]) {
                (lowest.*factor)[k] = other[k];
                Instance lower = instance;
                (lower.*factor)[k] = other[k];
                each.push_back(lower);
            }
        }
        if (each.size() > 1) {
            smaller.push_back(lowest);
        }
        smaller.insert(smaller.end(), each.begin(), each.end());
    }
    for (std::string Instance::*factor : shrunk) {
        const std::string& digits = instance.*factor;
        for (size_t k = 0; k < digits.size(); k++) {
            if (digits[k] > '0') {
                Instance lower = instance;
                (lower.*factor)[k]--;
                smaller.push_back(lower);
            }
        }
    }
    return smaller;
}

compare::HuntPlan<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    const bool firstHeld = compare::held(keep, "first");
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        if (firstHeld) {
            // The first factor given, every second one of level + 1 digits.
            for (const std::string& y : numbersOf(level + 1)) {
                out.push_back({given.x, y});
            }
            return level + 1 < ENUMERATED_DIGITS;
        }
        const int total = level + 2;
        for (int a = 1; a < total; a++) {
            for (const std::string& x : numbersOf(a)) {
                for (const std::string& y : numbersOf(total - a)) {
                    out.push_back({x, y});
                }
            }
        }
        return total < ENUMERATED_DIGITS;
    };
    hunt.random = [=](compare::Random& random, long) {
        // A number of 1 to 10 digits, at most 2147483647.
        auto number = [&random]() {
            int digits = random.between(1, 10);
            std::string text = std::to_string(random.between(digits == 1 ? 0 : 1, 9));
            for (int k = 1; k < digits; k++) {
                text += static_cast<char>('0' + random.between(0, 9));
            }
            return text.size() < 10 || text <= "2147483647" ? text : text.substr(1);
        };
        Instance instance;
        instance.x = firstHeld ? given.x : number();
        instance.y = number();
        return instance;
    };
    hunt.shrinks = [=](const Instance& instance) { return productShrinks(instance, firstHeld); };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.x.size()) +
                                    static_cast<long long>(instance.y.size()),
                                "digit", "digits") +
               " in all";
    };
    hunt.covered = [=](int levels) {
        return firstHeld ? "every second factor of 1 to " + std::to_string(levels) + " digits"
                         : "every product of 2 to " + std::to_string(levels + 1) + " digits in all";
    };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: two factors of N digits each, the first digit not 0,
// from 1 digit to the 1000 the long multiplication holds.

constexpr compare::Claim CLAIMS[] = {
    {"decimal_string_product", "", "ch2/decimal_string_product.cpp", "L1 * L2 digit products",
     compare::Cost::Square, compare::Stated::Exact},
    {"karatsuba_split", "", "ch2/karatsuba_split.cpp", "about O(n^1.585), digit products",
     compare::Cost::ThreeHalving, compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of multiply.cpp no longer quotes its program's opening comment");

std::string growthFactor(long n, compare::Random& random) {
    std::string digits(1, static_cast<char>('0' + random.between(1, 9)));
    while (static_cast<long>(digits.size()) < n) {
        digits += static_cast<char>('0' + random.between(0, 9));
    }
    return digits;
}

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("digit", "digits", 1, MAX_DIGITS, CLAIMS);
    plan.families = {
        {"random", "two factors of N random digits, the first not 0", true,
         [](long n, compare::Random& random) {
             Instance instance;
             instance.x = growthFactor(n, random);
             instance.y = growthFactor(n, random);
             return instance;
         }},
    };
    return plan;
}

// The learner's function: the product in decimal.
const compare::Yours<std::string(const std::string&, const std::string&)> yours(
    "multiplyDigits", {"x", "y"},
    "the product of the decimal digit strings x and y, without leading zeros (\"0\" for zero)");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.x, instance.y};
    call.judge = [instance](std::string& product) {
        return judgeProduct(product, decimal_reference::product(instance.x, instance.y));
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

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

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ch2/tests/decimal_string_product_reference.h"
#include "compare_hunt.h"
#include "compare_support.h"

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
    "               first  the first factor: the second factors that multiply badly\n",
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

compare::Outcome runLonghand(const Instance& instance, const std::string& reference) {
    std::vector<char> result(instance.x.size() + instance.y.size() + 1, '\0');
    longhand::multiply(instance.x.c_str(), instance.y.c_str(), result.data());
    compare::Outcome outcome;
    std::string product = result.data();
    outcome.answer = shortened(product);
    if (product == reference) {
        outcome.verdict = "agrees";
    } else {
        outcome.verdict = "differs: the product is " + shortened(reference);
        outcome.agrees = false;
    }
    // One digit product for every pair of digits, leading zeros included.
    outcome.work = compare::counted(
        static_cast<long long>(instance.x.size()) * static_cast<long long>(instance.y.size()),
        "digit product", "digit products");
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
    outcome.work = compare::counted(calls, "call", "calls") + " (n = " + std::to_string(n) + ")";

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

// The list of methods for an instance, handed to use with the table's
// heading.
int withMethods(const Instance& instance, const compare::MethodsUse& use) {
    const std::string reference = decimal_reference::product(instance.x, instance.y);

    int x = 0;
    int y = 0;
    const bool ints = fitsInt(instance.x, x) && fitsInt(instance.y, y);
    std::vector<compare::Method> methods;
    methods.push_back({"decimal_string_product", "long multiplication, one carry pass", true, "",
                       [&] { return runLonghand(instance, reference); }});
    methods.push_back({"karatsuba_split", "three products a level, in doubles", true,
                       ints ? "" : NOT_INTS, [&] { return runSplit(instance, reference); }});

    std::string heading =
        "multiply: " +
        compare::counted(static_cast<long long>(instance.x.size()), "digit", "digits") + " x " +
        compare::counted(static_cast<long long>(instance.y.size()), "digit", "digits") +
        "; reference: long multiplication carried at every step, " + shortened(reference);
    return use(heading, methods, {});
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

compare::Hunt<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    const bool firstHeld = compare::held(keep, "first");
    compare::Hunt<Instance> hunt;
    hunt.read = readInstance;
    hunt.write = writeInstance;
    hunt.withMethods = withMethods;
    hunt.parts = {{"first", "the first factor"}};
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        const int total = level + 2;
        for (int a = firstHeld ? total - 1 : 1; a < total; a++) {
            std::vector<std::string> xs =
                firstHeld ? std::vector<std::string>{given.x} : numbersOf(a);
            for (const std::string& x : xs) {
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
    hunt.shrinks = [=](const Instance& instance) {
        std::vector<Instance> smaller;
        for (std::string Instance::*factor : {&Instance::x, &Instance::y}) {
            if (firstHeld && factor == &Instance::x) {
                continue;
            }
            const std::string& digits = instance.*factor;
            for (size_t k = 0; k < digits.size() && digits.size() > 1; k++) {
                Instance shorter = instance;
                (shorter.*factor).erase(k, 1);
                smaller.push_back(shorter);
            }
            for (size_t k = 0; k < digits.size(); k++) {
                if (digits[k] > '0') {
                    Instance lower = instance;
                    (lower.*factor)[k]--;
                    smaller.push_back(lower);
                }
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.x.size() + instance.y.size()),
                                "digit", "digits") +
               " in all";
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
    return withMethods(instance,
                       [&](const std::string& heading, const std::vector<compare::Method>& methods,
                           const std::vector<compare::Tracer>& tracers) {
                           return compare::runAll(heading, methods, options, tracers);
                       });
}
#endif

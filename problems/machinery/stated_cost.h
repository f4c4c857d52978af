// What a program's opening comment states of its cost, in the problem's
// unit of work, as a growth that ./compare PROBLEM --growth measures the
// method against.
//
// Method: a problem's file lists its claims: for a method (and a family of
// instances, or any), the words of the program's opening comment that
// state the cost, and the growth those words mean. Every quote is checked
// against the comments as the build reads them from the programs' sources
// (quoted_comments.h).

#pragma once

namespace compare {

// The growths a cost may have, up to a constant factor, in the size n of
// the family (values, items, digits, the board).
enum class Cost {
    Constant,           // 1
    Log,                // log n
    Linear,             // n
    LinearLessOne,      // n - 1
    NLogN,              // n log n
    ThreeHalving,       // n^log2(3), about n^1.585: three products of half the size
    Square,             // n^2
    SizeTimesCapacity,  // n v, where the family's capacity v grows as n does: n^2
    LinearPlusSquare,   // n + n^2
    Cube,               // n^3
    Exponential,        // 2^n
    TreeOfLevels,       // 2^(n+1) - 1: every node of a full binary tree of n levels
    NExponential,       // n 2^n
    FactorialLessOne,   // (n - 1)!
    Factorial,          // n!
    PowerOfItself,      // n^n
};

// What the words state: the count itself, its average, an upper bound
// that the family named is the worst case of, or an upper bound alone.
enum class Stated { Exact, Average, WorstCase, Bound };

struct Claim {
    const char* method;   // the method's name, as its row shows it
    const char* family;   // the family the claim is about, or "" for every other
    const char* program;  // whose opening comment states it ("ch2/bisect_halving.cpp"),
                          // or "" for the library's methods
    const char* quote;    // the words that state it, as the comment has them
    Cost cost;
    Stated stated;
};

}  // namespace compare

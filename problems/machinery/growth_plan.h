// What a problem gives ./compare PROBLEM --growth: its families of
// instances of growing size, how a size is written, the sizes it takes,
// and the costs its programs state (stated_cost.h).
//
// Method: a family makes the instance of a size, from a random generator
// where it is random (several instances a size, from --seed). The size is
// the one number the family grows: values, items, digits, the order, the
// board. The first family is the default.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "machinery/hunt_plan.h"
#include "machinery/stated_cost.h"
#include "machinery/words.h"

namespace compare {

template <typename Instance>
struct Family {
    std::string name;  // the word after --family
    std::string what;  // what its instances are, for --help and the heading
    bool random = false;
    // The instance of size n; a random family draws it from random.
    std::function<Instance(long n, Random& random)> make;
};

template <typename Instance>
struct GrowthPlan {
    std::string axis;                           // what a size counts: "values", "board size"
    std::function<std::string(long)> sizeName;  // "1024 values", "a board of 8"
    long smallest = 1;                          // the first size
    long largest = 1;                           // the problem's limit
    std::string limit;                          // the limit in words: "at most 14"
    std::vector<Family<Instance>> families;
    std::vector<Claim> claims;
};

// The sizes of a plan that counts things (values, items, boxes): named
// "1 item", "16 items", from smallest to largest, "at most <largest>
// items"; and the plan's claims.
template <typename Instance, size_t N>
GrowthPlan<Instance> countingPlan(const char* one, const char* many, long smallest, long largest,
                                  const Claim (&claims)[N]) {
    GrowthPlan<Instance> plan;
    plan.axis = many;
    const std::string singular = one;
    const std::string plural = many;
    plan.sizeName = [singular, plural](long n) { return counted(n, singular, plural); };
    plan.smallest = smallest;
    plan.largest = largest;
    plan.limit = "at most " + std::to_string(largest) + " " + plural;
    plan.claims.assign(claims, claims + N);
    return plan;
}

}  // namespace compare

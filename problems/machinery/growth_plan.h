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

}  // namespace compare

// What a problem gives the hunt (./compare PROBLEM --hunt): its instances
// in order of size, random ones of growing size, the steps that make an
// instance smaller, and the size of an instance in words.
//
// Method: the plan is made for the hunt at hand, with the instance given
// and the parts of it that --keep holds, so that a held part stays as
// given. The helpers here are the pieces most plans are made of: a fixed
// random generator, the levels of an enumeration by count and largest
// number, every list of a length, and the shrinking steps of a number and
// of a list.

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace compare {

// The hunt's random numbers: a fixed generator and a fixed way to draw from
// it, so a seed gives the same instances on every system.
struct Random {
    unsigned long long state;
    explicit Random(unsigned long long seed) : state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    unsigned long long next() {
        // splitmix64
        unsigned long long z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from low to high.
    int between(int low, int high) {
        unsigned long long span = static_cast<unsigned long long>(high - low) + 1;
        return low + static_cast<int>(next() % span);
    }
};

// The levels of an enumeration by a count n of parts and a largest
// number m, smallest n + m first, then smaller n: (1, 1), (1, 2), (2, 1),
// (1, 3), (2, 2), (3, 1), ...
struct Level {
    int n = 1;
    int m = 1;
};

Level levelAt(int level);

// Whether an instance whose largest number is largest belongs to the level
// whose largest number is m: those whose numbers are all 0 go with m = 1,
// the first level of their n, so that "every instance of n + m up to S"
// holds them too.
inline bool ofLargest(int largest, int m) {
    return largest == m || (m == 1 && largest == 0);
}

// What the first levels of levelAt cover, all of them: "every instance of
// n + m up to 7 (n items, the largest number m)", with parts naming n;
// empty while no n + m is complete.
std::string coveredUpToSum(int levels, const std::string& parts);

// Every list of n numbers from low to high, in lexicographic order, to
// visit.
void everyList(int n, int low, int high, const std::function<void(const std::vector<int>&)>& visit);

// True when part is one of the parts --keep names.
bool held(const std::vector<std::string>& keep, const std::string& part);

// Shrinking steps on one number of an instance (reached by field): halved
// (toward 0, not below low) and lowered by one, while above low.
template <typename Instance, typename Field>
void shrinkNumber(const Instance& instance, Field field, int low, std::vector<Instance>& out) {
    Instance copy = instance;
    int& shrunk = field(copy);
    if (shrunk <= low) {
        return;
    }
    const int value = shrunk;
    shrunk = value / 2 > low ? value / 2 : low;
    out.push_back(copy);
    shrunk = value - 1;
    out.push_back(copy);
}

// Shrinking steps on a list of an instance: each number dropped (while
// more than keep are left), then each lowered (shrinkNumber).
template <typename Instance, typename Field>
void shrinkList(const Instance& instance, Field field, int low, size_t keep,
                std::vector<Instance>& out) {
    Instance copy = instance;
    const std::vector<int>& list = field(copy);
    for (size_t k = 0; k < list.size() && list.size() > keep; k++) {
        Instance fewer = instance;
        field(fewer).erase(field(fewer).begin() + static_cast<long>(k));
        out.push_back(fewer);
    }
    for (size_t k = 0; k < list.size(); k++) {
        shrinkNumber(
            instance, [&](Instance& at) -> int& { return field(at)[k]; }, low, out);
    }
}

// A problem's hunt over its instances.
template <typename Instance>
struct HuntPlan {
    // The instances of one level of the enumeration, smallest first; false
    // past the last level.
    std::function<bool(int level, std::vector<Instance>& out)> enumerate;
    // A random instance; round counts up from 0 and its size grows with it.
    // None when the enumeration takes every instance there is.
    std::function<Instance(Random&, long round)> random;
    // The instances one step smaller, in the order they are tried.
    std::function<std::vector<Instance>(const Instance&)> shrinks;
    // The size of an instance, for the count of what was tried ("3 items").
    std::function<std::string(const Instance&)> size;
    // What the enumeration's first levels hold, every one of them tried
    // ("every instance of up to 3 notes"), for the hunt's report of how
    // far the order was searched; empty when they hold no whole size.
    std::function<std::string(int levels)> covered;
};

}  // namespace compare

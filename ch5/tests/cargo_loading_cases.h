// What the two container-loading programs must find, shared by their tests:
// a brute force over all subsets, and the instances to try. Both programs
// are checked on the very same instances against the same answer.
#pragma once

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cargo_loading.h"
#include "random_cases.h"

namespace cargo {

constexpr int kMaxBoxes = 100;  // the size of the programs' arrays

struct Loading {
    int bestWeight = 0;
    std::vector<int> bestx;  // 1 = box included

    bool operator==(const Loading& other) const {
        return bestWeight == other.bestWeight && bestx == other.bestx;
    }
};

struct Instance {
    std::vector<int> boxes;
    int capacity = 0;
};

inline std::string describe(const Instance& instance) {
    std::string text = "boxes";
    for (int box : instance.boxes) {
        text += " " + std::to_string(box);
    }
    return text + ", capacity " + std::to_string(instance.capacity);
}

// The largest load that fits, and the first subset of that load when the
// subsets are listed include first: box 0 in before box 0 out, then box 1,
// and so on. Listing choices with box 0 as the highest bit, from all ones
// down to all zeros, is that order. No subset loads more than 0: all zeros.
inline Loading firstBestLoading(const Instance& instance) {
    const size_t n = instance.boxes.size();
    Loading best;
    best.bestx.assign(n, 0);
    for (unsigned long choice = (1UL << n); choice-- > 0;) {
        std::vector<int> flags(n);
        long load = 0;
        for (size_t k = 0; k < n; ++k) {
            flags[k] = static_cast<int>((choice >> (n - 1 - k)) & 1UL);
            load += flags[k] * instance.boxes[k];
        }
        if (load <= instance.capacity && load > best.bestWeight) {
            best.bestWeight = static_cast<int>(load);
            best.bestx = flags;
        }
    }
    return best;
}

// Up to 12 boxes. Light boxes from a narrow range make many subsets of equal
// load, so the include-first tie rule is exercised; the capacity runs from 0
// to past the total weight.
inline std::vector<Instance> generatedInstances() {
    std::mt19937 rng(20260508);
    std::vector<Instance> instances;
    for (int round = 0; round < 400; ++round) {
        Instance instance;
        int count = testsupport::randomInt(rng, 0, 12);
        int heaviest = round % 2 == 0 ? 6 : 40;
        instance.boxes = testsupport::randomInts(rng, count, 1, heaviest);
        int total = 0;
        for (int box : instance.boxes) {
            total += box;
        }
        instance.capacity = testsupport::randomInt(rng, 0, total + 5);
        instances.push_back(instance);
    }
    return instances;
}

struct KnownCase {
    Instance instance;
    Loading expected;
};

// The built-in instance and the edge cases, with the answers worked out by
// hand.
inline std::vector<KnownCase> knownCases() {
    return {
        {{{4, 5, 6}, 10}, {10, {1, 0, 1}}},
        // Two subsets load 10; boxes 4 and 6 come first.
        {{{4, 6, 10}, 10}, {10, {1, 1, 0}}},
        // Nothing fits.
        {{{11, 12}, 10}, {0, {0, 0}}},
        // Everything fits.
        {{{4, 5, 6}, 15}, {15, {1, 1, 1}}},
        {{{3, 3, 3, 3}, 10}, {9, {1, 1, 1, 0}}},
        // A box that fills the container exactly.
        {{{7, 10}, 10}, {10, {0, 1}}},
        {{{5}, 0}, {0, {0}}},
        {{{}, 10}, {0, {}}},
        // A box of weight 0 always fits and is included first, but a load
        // of 0 never beats the starting best of 0: a lone empty box is
        // reported as left out.
        {{{0}, 5}, {0, {0}}},
        // Boxes 3 and 0 load 3 first; box 3 left out, boxes 0 and 4 then
        // load 4, and the empty box rides along.
        {{{3, 0, 4}, 4}, {4, {0, 1, 1}}},
    };
}

// The checks both programs must pass; load runs one program's search on an
// instance and returns what it found.
template <typename Load>
void expectKnownCases(Load load) {
    for (const KnownCase& known : knownCases()) {
        SCOPED_TRACE(describe(known.instance));
        EXPECT_EQ(load(known.instance), known.expected);
    }
}

// The largest instance the arrays hold: 100 boxes. 99 boxes of 2 and a last
// box of 1 with room for 197: the first 98 boxes go in, box 98 no longer
// fits and is left out, and the last box fills the container exactly. Every
// later exclude branch could load at most 197, no more than the best, so
// the search stays short.
inline KnownCase largestInstance() {
    KnownCase largest{{std::vector<int>(kMaxBoxes, 2), 197}, {197, std::vector<int>(kMaxBoxes, 1)}};
    largest.instance.boxes.back() = 1;
    largest.expected.bestx[kMaxBoxes - 2] = 0;
    return largest;
}

// What the slots of the program's arrays past the boxes hold before a
// search, as a longer earlier instance may have left them: a box, a current
// choice and a best choice. The program starts with all of them 0.
struct Stale {
    int box = 0;
    int choice = 0;
    int best = 0;
};

// Sets every slot of the three arrays to the stale values; loadCargo then
// puts the instance into the first ones.
inline void fillEverySlot(CargoState state, Stale stale) {
    for (int k = 0; k < kMaxBoxes; k++) {
        state.boxArr[k] = stale.box;
        state.x[k] = stale.choice;
        state.bestx[k] = stale.best;
    }
}

inline void expectSlotsPastTheBoxesUntouched(CargoState state, Stale stale) {
    for (int k = state.n; k < kMaxBoxes; k++) {
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_EQ(state.boxArr[k], stale.box);
        EXPECT_EQ(state.x[k], stale.choice);
        EXPECT_EQ(state.bestx[k], stale.best);
    }
}

// search(instance, stale) runs one program's search with the stale values
// in every slot past the boxes, and checks that it writes none of them. A
// stale box that would fit (weight 1) must not be loaded, so every known
// case keeps its answer; the stale choices differ from each other and from
// the 0 and 1 the search writes, so a copy past the last box shows.
template <typename Search>
void expectStaleSlotsIgnored(Search search) {
    for (const KnownCase& known : knownCases()) {
        SCOPED_TRACE(describe(known.instance));
        EXPECT_EQ(search(known.instance, Stale{1, 7, 9}), known.expected);
    }
}

template <typename Load>
void expectFirstBestLoadings(Load load) {
    for (const Instance& instance : generatedInstances()) {
        SCOPED_TRACE(describe(instance));
        EXPECT_EQ(load(instance), firstBestLoading(instance));
    }
}

}  // namespace cargo

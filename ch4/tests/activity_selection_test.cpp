// Tests of the greedy activity selector on activity lists other than the
// built-in one: touching activities, the comparison with the last one
// chosen only, a single and an empty list, 64 activities whose flags start
// set, and the greedy count against a brute-force maximum on generated
// activities.

#include <algorithm>
#include <bitset>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "random_cases.h"

#define main activity_selection_main
#include "activity_selection.cpp"
#undef main

namespace {

struct Selection {
    int count;
    std::vector<bool> flags;
};

// Runs greedySelector with every flag set to startFlag beforehand.
Selection chooseActivities(const std::vector<int>& s, const std::vector<int>& f,
                           bool startFlag = false) {
    int n = static_cast<int>(s.size());
    Selection selection{0, std::vector<bool>(s.size(), startFlag)};
    selection.count = greedySelector(s.data(), f.data(), selection.flags, n);
    return selection;
}

// Activities [s, f) overlap unless one starts no earlier than the other
// finishes.
bool compatible(const std::vector<int>& s, const std::vector<int>& f, size_t i, size_t j) {
    return s[i] >= f[j] || s[j] >= f[i];
}

// The most activities that are pairwise compatible, trying every subset.
int bruteForceMaximum(const std::vector<int>& s, const std::vector<int>& f) {
    size_t n = s.size();
    int best = 0;
    for (unsigned subset = 0; subset < (1U << n); subset++) {
        bool fits = true;
        for (size_t i = 0; i < n && fits; i++) {
            for (size_t j = i + 1; j < n && fits; j++) {
                bool both = ((subset >> i) & 1U) != 0 && ((subset >> j) & 1U) != 0;
                fits = !both || compatible(s, f, i, j);
            }
        }
        if (fits) {
            best = std::max(best, static_cast<int>(std::bitset<16>(subset).count()));
        }
    }
    return best;
}

}  // namespace

TEST(ActivitySelection, ComparesEachActivityWithTheLastOneChosen) {
    struct Case {
        const char* what;
        std::vector<int> s;
        std::vector<int> f;
        std::vector<bool> flags;
    };
    const std::vector<Case> cases = {
        {"a start equal to the last finish is chosen", {1, 4}, {4, 6}, {true, true}},
        {"a start before the last finish is not", {1, 3}, {4, 6}, {true, false}},
        {"a single activity is chosen", {7}, {9}, {true}},
        // The third overlaps the second, but only the first was chosen.
        {"only the last chosen counts", {0, 3, 4}, {4, 5, 6}, {true, false, true}},
        {"the first is chosen whatever its times", {9, 0, 9}, {1, 2, 3}, {true, false, true}},
        {"activities of no duration", {0, 2, 2, 2}, {2, 2, 2, 3}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Selection selection = chooseActivities(c.s, c.f);
        EXPECT_EQ(selection.flags, c.flags);
        EXPECT_EQ(selection.count,
                  static_cast<int>(std::count(c.flags.begin(), c.flags.end(), true)));
    }
}

// 64 activities, every flag starting true: each one the selector does not
// choose must be cleared.
TEST(ActivitySelection, SixtyFourActivitiesClearTheFlagsOfTheOnesNotChosen) {
    struct Case {
        const char* what;
        int length;  // activity i runs from i to i + length
        int count;
    };
    const std::vector<Case> cases = {
        // Every second one, from the first; the last (63) overlaps 62.
        {"overlapping neighbours", 2, 32},
        {"back to back", 1, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> s;
        std::vector<int> f;
        std::vector<bool> flags;
        for (int i = 0; i < 64; i++) {
            s.push_back(i);
            f.push_back(i + c.length);
            flags.push_back(i % c.length == 0);
        }
        Selection selection = chooseActivities(s, f, true);
        EXPECT_EQ(selection.count, c.count);
        EXPECT_EQ(selection.flags, flags);
    }
}

TEST(ActivitySelection, EmptyListChoosesNothing) {
    EXPECT_EQ(chooseActivities({}, {}).count, 0);
}

TEST(ActivitySelection, GeneratedActivitiesGetTheMostCompatibleOnes) {
    std::mt19937 rng(5);
    for (int round = 0; round < 300; round++) {
        int n = testsupport::randomInt(rng, 1, 12);
        std::vector<std::pair<int, int>> activities;  // (finish, start)
        for (int i = 0; i < n; i++) {
            int start = testsupport::randomInt(rng, 0, 20);
            activities.emplace_back(start + testsupport::randomInt(rng, 1, 8), start);
        }
        std::sort(activities.begin(), activities.end());
        std::vector<int> s;
        std::vector<int> f;
        for (const auto& [finish, start] : activities) {
            s.push_back(start);
            f.push_back(finish);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        Selection selection = chooseActivities(s, f);
        EXPECT_EQ(selection.count, bruteForceMaximum(s, f));
        std::vector<size_t> chosen;
        for (size_t i = 0; i < s.size(); i++) {
            if (selection.flags[i]) {
                chosen.push_back(i);
            }
        }
        EXPECT_EQ(selection.count, static_cast<int>(chosen.size()));
        for (size_t a = 0; a < chosen.size(); a++) {
            for (size_t b = a + 1; b < chosen.size(); b++) {
                EXPECT_TRUE(compatible(s, f, chosen[a], chosen[b]));
            }
        }
    }
}

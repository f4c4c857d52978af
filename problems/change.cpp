// Change making of one amount in one list of notes by the course's two
// greedy payouts, against the fewest notes that pay the amount exactly.
//
// Method: both programs take, note by note from the largest, as many pieces
// as fit. The reference is a dynamic programme over the amounts 0..A: the
// fewest notes for each amount, from the fewest for the amount less one
// note. The greedy count is a heuristic: for some lists (1, 3, 4 and the
// amount 6) it is not the fewest, and its row says by how many it misses.
//
// Cost of the reference: O(A k) time and O(A) space for the amount A and k
// notes.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "machinery/problem.h"

namespace change85 {
#define main change_making_85_main
#include "ch4/change_making_85.cpp"
#undef main
}  // namespace change85

namespace change90 {
#define main change_making_90_main
#include "ch4/change_making_90.cpp"
#undef main
}  // namespace change90

namespace {

const compare::Problem problem = {
    "change",
    "Change making: the amount, then the notes, largest first (strictly\n"
    "descending), one or more. Amount 0 to 1000000, notes 1 to 1000000, at most\n"
    "50 notes. Both payouts need the notes largest first; a list that does not\n"
    "end with 1 may leave part of the amount unpaid.",
    "# amount\n"
    "6\n"
    "# notes, largest first\n"
    "4 3 1\n",
    false,
    {{"notes", "the notes", "the smallest amount that they pay badly"},
     {"amount", "the amount", "the notes that pay it badly"}},
};

constexpr int MAX_AMOUNT = 1000000;
constexpr int MAX_NOTES = 50;

struct Instance {
    int amount = 0;
    std::vector<int> notes;
};

bool readInstance(compare::Reader& reader, Instance& instance) {
    if (!compare::readInt(reader, "the amount", 0, MAX_AMOUNT, instance.amount)) {
        return false;
    }
    while (!compare::atEnd(reader)) {
        int k = static_cast<int>(instance.notes.size());
        if (k == MAX_NOTES) {
            return compare::fail(reader, "more than " + std::to_string(MAX_NOTES) + " notes");
        }
        int note = 0;
        if (!compare::readInt(reader,
                              "the " + compare::ordinal(static_cast<size_t>(k) + 1) + " note", 1,
                              MAX_AMOUNT, note)) {
            return false;
        }
        if (k > 0 && note >= instance.notes.back()) {
            return compare::fail(
                reader, "the notes must be largest first: " + std::to_string(note) + " follows " +
                            std::to_string(instance.notes.back()));
        }
        instance.notes.push_back(note);
    }
    if (instance.notes.empty()) {
        reader.line = reader.lastLine;
        return compare::fail(reader, "expected the notes after the amount");
    }
    return true;
}

constexpr int UNPAYABLE = -1;

// The fewest notes for every amount 0..A, and for A the note counts of one
// such payout (in the order of the notes).
int fewestNotes(const Instance& instance, std::vector<int>& counts) {
    const size_t amount = static_cast<size_t>(instance.amount);
    std::vector<int> fewest(amount + 1, UNPAYABLE);
    std::vector<int> lastNote(amount + 1, -1);
    fewest[0] = 0;
    for (size_t a = 1; a <= amount; a++) {
        for (size_t k = 0; k < instance.notes.size(); k++) {
            size_t note = static_cast<size_t>(instance.notes[k]);
            if (note <= a && fewest[a - note] != UNPAYABLE &&
                (fewest[a] == UNPAYABLE || fewest[a - note] + 1 < fewest[a])) {
                fewest[a] = fewest[a - note] + 1;
                lastNote[a] = static_cast<int>(k);
            }
        }
    }
    counts.assign(instance.notes.size(), 0);
    if (fewest[amount] != UNPAYABLE) {
        for (size_t a = amount; a > 0;
             a -= static_cast<size_t>(instance.notes[static_cast<size_t>(lastNote[a])])) {
            counts[static_cast<size_t>(lastNote[a])]++;
        }
    }
    return fewest[amount];
}

// "3 notes: 4 + 1 + 1", the notes in the list's order.
std::string payout(const Instance& instance, const std::vector<int>& counts) {
    int total = 0;
    std::string parts;
    for (size_t k = 0; k < counts.size(); k++) {
        for (int piece = 0; piece < counts[k]; piece++) {
            total++;
            if (total <= 12) {
                parts += (parts.empty() ? "" : " + ") + std::to_string(instance.notes[k]);
            } else if (total == 13) {
                parts += " + ...";
            }
        }
    }
    return std::to_string(total) + (total == 1 ? " note" : " notes") +
           (parts.empty() ? "" : ": " + parts);
}

compare::Outcome judge(const Instance& instance, const std::vector<int>& counts, int reference) {
    compare::Outcome outcome;
    outcome.answer = payout(instance, counts);
    long long paid = 0;
    int total = 0;
    for (size_t k = 0; k < counts.size(); k++) {
        paid += static_cast<long long>(counts[k]) * instance.notes[k];
        total += counts[k];
    }
    if (paid != instance.amount) {
        outcome.answer += ", " + std::to_string(instance.amount - paid) + " left unpaid";
        outcome.verdict = reference == UNPAYABLE
                              ? "no payout exists"
                              : "misses: " + std::to_string(reference) + " notes pay it exactly";
        outcome.agrees = reference == UNPAYABLE;
    } else if (total == reference) {
        outcome.verdict = "the fewest";
    } else {
        outcome.verdict = std::to_string(total - reference) + " more than the fewest (" +
                          std::to_string(reference) + ")";
        outcome.agrees = false;
    }
    return outcome;
}

// "3 notes considered": each payout decides every note once, as its trace
// shows, one choice a note.
std::string notesConsidered(long long count) {
    return compare::counted(count, "note", "notes") + " considered";
}

compare::Outcome runPayOut(const Instance& instance, int reference) {
    // Every count starts unset, so the counts it wrote are the notes it
    // considered.
    std::vector<int> num(instance.notes.size(), UNPAYABLE);
    change85::payOut(instance.amount, instance.notes.data(), num.data(),
                     static_cast<int>(instance.notes.size()));
    long long considered = 0;
    for (int& count : num) {
        considered += count != UNPAYABLE ? 1 : 0;
        count = count == UNPAYABLE ? 0 : count;
    }
    compare::Outcome outcome = judge(instance, num, reference);
    outcome.work = notesConsidered(considered);
    return outcome;
}

compare::Outcome runPlan(const Instance& instance, int reference) {
    std::unique_ptr<int[][2]> plan(new int[instance.notes.size()][2]());
    int(*rows)[2] = plan.get();
    for (size_t k = 0; k < instance.notes.size(); k++) {
        rows[k][0] = instance.notes[k];
    }
    change90::makeGreedyChange(instance.amount, rows, static_cast<int>(instance.notes.size()));
    std::vector<int> counts(instance.notes.size(), 0);
    for (size_t k = 0; k < instance.notes.size(); k++) {
        counts[k] = rows[k][1];
    }
    compare::Outcome outcome = judge(instance, counts, reference);
    // It adds to every row of its table, so no row is left unset to count:
    // it considers each row once, as its trace shows.
    outcome.work = notesConsidered(static_cast<long long>(instance.notes.size()));
    return outcome;
}

// ---------------------------------------------------------------------------
// Traces (machinery/tracer.h): each note in the payout's order, read where the
// payout has counted its pieces and is about to carry the remainder on: the
// note, the pieces taken, and the amount left to pay before them.

void buildPayout(const Instance& instance, const std::vector<compare::Record>& records,
                 compare::Trace& trace) {
    long long left = instance.amount;
    for (const compare::Record& record : records) {
        long long note = record.number(1);
        long long count = record.number(2);
        long long owed = record.number(3);  // left to pay before this note
        if (note <= 0) {
            continue;
        }
        left = owed - count * note;
        std::string label = "note " + std::to_string(note);
        std::string why;
        if (count > 0) {
            why = std::to_string(note) + " fits " + compare::counted(count, "time", "times") +
                  " into the " + std::to_string(owed) + " left to pay";
        } else if (owed == 0) {
            why = "nothing is left to pay";
        } else {
            why =
                std::to_string(note) + " is more than the " + std::to_string(owed) + " left to pay";
        }
        std::string line = label + ": " +
                           (count > 0 ? std::to_string(count) + " taken, " : "none taken, ") + why +
                           "; " + std::to_string(left) + " left";
        trace.add(compare::StepKind::Choice, 0, 0, line,
                  {compare::text("item", label), compare::number("key", note),
                   compare::number("count", count), compare::number("left", left),
                   compare::truth("taken", count > 0), compare::text("why", why)});
    }
    if (!records.empty() && left > 0) {
        trace.footer.push_back(std::to_string(left) + " left unpaid: less than every note");
    }
}

std::vector<compare::Tracer> tracers(const Instance& instance) {
    std::vector<compare::Tracer> made = {
        compare::tracer(
            "change_making_85", compare::Picture::Choices,
            {{"note", "change85::payOut", "n %= money[i];", {"i", "money[i]", "num[i]", "n"}}},
            buildPayout, instance),
        compare::tracer("change_making_90", compare::Picture::Choices,
                        {{"note",
                          "change90::makeGreedyChange",
                          "m %= plan[i][0];",
                          {"i", "plan[i][0]", "plan[i][1]", "m"}}},
                        buildPayout, instance),
    };
    made[0].workSteps = compare::stepsOfKind(compare::StepKind::Choice);
    made[1].workSteps = compare::stepsOfKind(compare::StepKind::Choice);
    return made;
}

// The methods of an instance, under the table's heading.
compare::Methods methods(const Instance& instance) {
    std::vector<int> fewest;
    const int reference = fewestNotes(instance, fewest);

    std::vector<compare::Method> list;
    list.push_back({"change_making_85", "greedy, largest note first", false, "",
                    [&instance, reference] { return runPayOut(instance, reference); }});
    list.push_back({"change_making_90", "greedy, into a table", false, "",
                    [&instance, reference] { return runPlan(instance, reference); }});

    std::string notes;
    for (int note : instance.notes) {
        notes += (notes.empty() ? "" : " ") + std::to_string(note);
    }
    std::string heading = "change: " + std::to_string(instance.amount) + " in notes of " + notes +
                          "; reference: the fewest notes by a dynamic programme, " +
                          (reference == UNPAYABLE ? "no exact payout" : payout(instance, fewest));
    return {heading, list};
}

// ---------------------------------------------------------------------------
// For the hunt: the size of an instance is its largest number; the
// enumeration takes every instance whose largest number is 1, then 2, ...
// (amounts ascending, then fewer notes first). Held notes hunt over the
// amount alone, from 0; a held amount over the notes.

std::string writeInstance(const Instance& instance) {
    std::string text = std::to_string(instance.amount) + "\n";
    for (size_t k = 0; k < instance.notes.size(); k++) {
        text += (k == 0 ? "" : " ") + std::to_string(instance.notes[k]);
    }
    return text + "\n";
}

constexpr int ENUMERATED_LARGEST = 12;

// Every descending list of notes from 1..largest whose first is largest
// (or any, when anyFirst), fewer notes first.
std::vector<std::vector<int>> noteLists(int largest, bool anyFirst) {
    std::vector<std::vector<int>> lists;
    for (unsigned mask = 1; mask < (1u << largest); mask++) {
        if (!anyFirst && (mask >> (largest - 1)) == 0) {
            continue;
        }
        std::vector<int> notes;
        for (int value = largest; value >= 1; value--) {
            if ((mask >> (value - 1)) & 1u) {
                notes.push_back(value);
            }
        }
        lists.push_back(notes);
    }
    std::stable_sort(
        lists.begin(), lists.end(),
        [](const std::vector<int>& a, const std::vector<int>& b) { return a.size() < b.size(); });
    return lists;
}

compare::HuntPlan<Instance> huntPlan(const Instance& given, const std::vector<std::string>& keep) {
    const bool notesHeld = compare::held(keep, "notes");
    const bool amountHeld = compare::held(keep, "amount");
    compare::HuntPlan<Instance> hunt;
    hunt.enumerate = [=](int level, std::vector<Instance>& out) {
        if (notesHeld) {
            // 1000 amounts a level, the held amount too when both are held.
            for (int amount = level * 1000; amount < level * 1000 + 1000; amount++) {
                out.push_back({amountHeld ? given.amount : amount, given.notes});
                if (amountHeld || amount == MAX_AMOUNT) {
                    return false;
                }
            }
            return true;
        }
        const int largest = level + 1;
        if (amountHeld) {
            for (const std::vector<int>& notes : noteLists(largest, false)) {
                out.push_back({given.amount, notes});
            }
            return largest < ENUMERATED_LARGEST;
        }
        for (int amount = 0; amount <= largest; amount++) {
            for (const std::vector<int>& notes : noteLists(largest, amount == largest)) {
                out.push_back({amount, notes});
            }
        }
        return largest < ENUMERATED_LARGEST;
    };
    hunt.random = [=](compare::Random& random, long round) {
        // Numbers up to 13, 14, ... 212, then again.
        const int top = ENUMERATED_LARGEST + 1 + static_cast<int>(round / 64 % 200);
        Instance instance;
        instance.amount = amountHeld ? given.amount : random.between(0, 3 * top);
        if (notesHeld) {
            instance.notes = given.notes;
            return instance;
        }
        int count = random.between(1, 6);
        for (int k = 0; k < count; k++) {
            instance.notes.push_back(random.between(1, top));
        }
        std::sort(instance.notes.rbegin(), instance.notes.rend());
        instance.notes.erase(std::unique(instance.notes.begin(), instance.notes.end()),
                             instance.notes.end());
        return instance;
    };
    hunt.shrinks = [=](const Instance& instance) {
        std::vector<Instance> smaller;
        if (!amountHeld && instance.amount > 0) {
            smaller.push_back({instance.amount / 2, instance.notes});
            smaller.push_back({instance.amount - 1, instance.notes});
        }
        if (!notesHeld) {
            for (size_t k = 0; k < instance.notes.size() && instance.notes.size() > 1; k++) {
                Instance fewer = instance;
                fewer.notes.erase(fewer.notes.begin() + static_cast<long>(k));
                smaller.push_back(fewer);
            }
            for (size_t k = 0; k < instance.notes.size(); k++) {
                Instance lower = instance;
                lower.notes[k]--;
                // The reader refuses a list that is not strictly descending.
                smaller.push_back(lower);
            }
        }
        return smaller;
    };
    hunt.size = [](const Instance& instance) {
        return compare::counted(static_cast<long long>(instance.notes.size()), "note", "notes");
    };
    hunt.covered = [=](int levels) {
        if (notesHeld) {
            return amountHeld ? std::string("the amount given")
                              : "every amount up to " + std::to_string(levels * 1000 - 1);
        }
        return amountHeld ? "every set of notes up to " + std::to_string(levels)
                          : "every amount and set of notes up to " + std::to_string(levels);
    };
    return hunt;
}

// ---------------------------------------------------------------------------
// For the growth: N different notes, descending from up to 1000 to the
// note of 1, and an amount up to 100000.

constexpr const char* CHANGE_COST = "O(k) time and O(k) space";

constexpr compare::Claim CLAIMS[] = {
    {"change_making_85", "", "ch4/change_making_85.cpp", CHANGE_COST, compare::Cost::Linear,
     compare::Stated::Bound},
    {"change_making_90", "", "ch4/change_making_90.cpp", CHANGE_COST, compare::Cost::Linear,
     compare::Stated::Bound},
};
static_assert(compare::quotedInComments(CLAIMS),
              "a claim of change.cpp no longer quotes its program's opening comment");

compare::GrowthPlan<Instance> growthPlan() {
    compare::GrowthPlan<Instance> plan =
        compare::countingPlan<Instance>("note", "notes", 1, MAX_NOTES, CLAIMS);
    plan.families = {
        {"random", "N different notes from 1000 down to 1, an amount up to 100000", true,
         [](long n, compare::Random& random) {
             Instance instance;
             instance.amount = random.between(0, 100000);
             std::vector<int> notes = {1};
             while (static_cast<long>(notes.size()) < n) {
                 const int note = random.between(2, 1000);
                 if (std::find(notes.begin(), notes.end(), note) == notes.end()) {
                     notes.push_back(note);
                 }
             }
             std::sort(notes.rbegin(), notes.rend());
             instance.notes = notes;
             return instance;
         }},
    };
    return plan;
}

// The learner's function: how many of each note.
const compare::Yours<std::vector<int>(int, const std::vector<int>&)> yours(
    "makeChange", {"amount", "notes"},
    "how many of each note (one count a note, in the notes' order) pay the amount with the "
    "fewest notes; as near as can be when no payout is exact");

decltype(yours)::Call yoursOn(const Instance& instance) {
    decltype(yours)::Call call;
    call.arguments = {instance.amount, instance.notes};
    call.judge = [instance](std::vector<int>& counts) {
        compare::Outcome outcome;
        outcome.agrees = false;
        long long paid = 0;
        if (counts.size() != instance.notes.size()) {
            outcome.answer =
                compare::counted(static_cast<long long>(counts.size()), "count", "counts");
            outcome.verdict =
                "wrong: one count for each of the " +
                compare::counted(static_cast<long long>(instance.notes.size()), "note", "notes");
            return outcome;
        }
        for (size_t k = 0; k < counts.size(); k++) {
            if (counts[k] < 0) {
                outcome.answer = "a count of " + std::to_string(counts[k]);
                outcome.verdict =
                    "wrong: note " + std::to_string(k) + " (from 0) has a negative count";
                return outcome;
            }
            paid += static_cast<long long>(counts[k]) * instance.notes[k];
        }
        if (paid > instance.amount) {
            outcome.answer = "pays " + std::to_string(paid);
            outcome.verdict =
                "wrong: it pays more than the amount, " + std::to_string(instance.amount);
            return outcome;
        }
        std::vector<int> fewest;
        return judge(instance, counts, fewestNotes(instance, fewest));
    };
    return call;
}

}  // namespace

compare::Tool compare::tool() {
    return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance, huntPlan,
                           growthPlan>(problem, yours.of(yoursOn));
}

// The hunt of one method (hunt_search.h).

#include "machinery/hunt_search.h"

#include <cstdio>

#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/hunt_batch.h"
#include "machinery/hunt_budget.h"
#include "machinery/hunt_plan.h"
#include "machinery/hunt_seen.h"
#include "machinery/reader.h"
#include "machinery/words.h"

namespace compare {

namespace {

constexpr size_t MAX_SEEN = 200000;
// The longest list of random instances one child runs: a fork, and the
// copy-on-write faults of the pages the hunt writes after it, cost as much
// as several hundred small candidates.
constexpr long RANDOM_LIST = 16384;

void progress(const std::string& method, long tried, const std::string& phase) {
    if (isatty(STDERR_FILENO) != 0) {
        fprintf(stderr, "\r%s: hunting %s: %ld instances tried (%s)...  ", toolName().c_str(),
                method.c_str(), tried, phase.c_str());
        fflush(stderr);
    }
}

void endProgress() {
    if (isatty(STDERR_FILENO) != 0) {
        fprintf(stderr, "\r\033[K");
        fflush(stderr);
    }
}

// The texts of the candidates read, in the order of the space's list
// read: each one where the seen set keeps it, or, once that is full, in
// the list's own store.
struct Admitted {
    std::vector<const std::string*> texts;
    std::vector<std::string> unseen;  // the texts the seen set does not keep
};

// The candidates made, as ./compare would read them: written, read back;
// refused ones, repeats and the ones already seen are left out.
void admit(HuntSpace& space, SeenTexts& seen, Admitted& admitted) {
    admitted.texts.clear();
    admitted.unseen.clear();
    space.clearRead();
    std::vector<std::string> made = space.takeMade();
    if (seen.size() + made.size() > MAX_SEEN) {
        // Kept where they are: the list must not move them.
        admitted.unseen.reserve(made.size());
    }
    for (std::string& text : made) {
        if (text.size() > MAX_INSTANCE_BYTES) {
            continue;
        }
        const std::string* kept = nullptr;
        if (seen.size() < MAX_SEEN) {
            kept = seen.insert(std::move(text));
            if (kept == nullptr) {
                continue;
            }
        } else {
            if (seen.contains(text)) {
                continue;
            }
            admitted.unseen.push_back(std::move(text));
            kept = &admitted.unseen.back();
        }
        if (space.readBack(*kept)) {
            admitted.texts.push_back(kept);
        }
    }
}

class MethodHunt {
   public:
    MethodHunt(HuntSpace& space, size_t k, const std::string& label, const HuntOptions& hunt,
               double timeout, double budget)
        : space_(space), k_(k), label_(label), hunt_(hunt), timeout_(timeout), budget_(budget) {}

    Find run() {
        if (hunt_.shrink) {
            find_.random = true;
            space_.makeGiven();
            if (!tryMade()) {
                endProgress();
                return find_;
            }
        } else {
            enumerate();
            tryRandom();
        }
        if (find_.found) {
            shrink();
        }
        endProgress();
        find_.seconds = budget_.total();
        return find_;
    }

   private:
    // Tries the candidates made, in order; true when one missed (kept as
    // the find). Returns the count tried in tried, and whether every one
    // made was tried, none left out as not run, in all.
    bool tryMade(long& tried, bool& all) {
        admit(space_, seen_, admitted_);
        const std::vector<const std::string*>& texts = admitted_.texts;
        std::string results = runCandidates(space_, k_, texts.size(), timeout_, budget_);
        all = results.size() == texts.size();
        tried = 0;
        for (size_t c = 0; c < results.size(); c++) {
            if (results[c] == NOT_RUN) {
                all = false;
                continue;
            }
            tried++;
            find_.tally.add(space_.size(c));
            if (results[c] == MISSED) {
                find_.found = true;
                space_.keepFind(c);
                find_.text = *texts[c];
                return true;
            }
        }
        return false;
    }

    bool tryMade() {
        long tried = 0;
        bool all = false;
        return tryMade(tried, all);
    }

    // Level by level; the levels searched are those, from the first on,
    // whose every instance was tried without a miss.
    void enumerate() {
        bool more = true;
        for (int level = 0; more && !find_.found && !budget_.over(); level++) {
            more = space_.makeLevel(level);
            long tried = 0;
            bool all = false;
            // Searched while every level before it was.
            if (!tryMade(tried, all) && all && find_.levels == level) {
                find_.levels++;
                find_.everyLevel = !more;
            }
            progress(label_, find_.tally.total, "enumeration");
        }
    }

    // The random instances in lists of 64, then twice as many each time up
    // to RANDOM_LIST, one child's run each.
    void tryRandom() {
        Random random(hunt_.seed);
        long made = 0;
        for (long list = 64; space_.makesRandom() && !find_.found && !budget_.over();
             list = list < RANDOM_LIST ? 2 * list : RANDOM_LIST) {
            for (long r = made; r < made + list; r++) {
                space_.makeRandom(random, r);
            }
            made += list;
            find_.random = true;
            long tried = 0;
            bool all = false;
            tryMade(tried, all);
            find_.randomTried += tried;
            progress(label_, find_.tally.total, "random instances");
        }
    }

    // Shrinking may take the budget once more. Every shrink is tried, those
    // met in an earlier step too.
    void shrink() {
        budget_.renew();
        for (;;) {
            progress(label_, find_.tally.total,
                     "shrinking, step " + std::to_string(find_.shrinkSteps));
            if (budget_.over()) {
                find_.minimal = false;
                return;
            }
            space_.makeShrinks();
            SeenTexts steps;
            admit(space_, steps, admitted_);
            const std::vector<const std::string*>& texts = admitted_.texts;
            std::string results = runCandidates(space_, k_, texts.size(), timeout_, budget_);
            size_t hit = results.find(static_cast<char>(MISSED));
            if (hit == std::string::npos) {
                if (results.size() < texts.size()) {
                    find_.minimal = false;
                }
                return;
            }
            space_.keepFind(hit);
            find_.text = *texts[hit];
            find_.shrinkSteps++;
        }
    }

    HuntSpace& space_;
    size_t k_;
    const std::string& label_;
    const HuntOptions& hunt_;
    double timeout_;
    HuntBudget budget_;
    SeenTexts seen_;
    Admitted admitted_;
    Find find_;
};

}  // namespace

void Tally::add(const std::string& size) {
    if (count.find(size) == count.end()) {
        order.push_back(size);
    }
    count[size]++;
    total++;
}

std::string Tally::text() const {
    std::string list;
    for (const std::string& size : order) {
        addName(list, std::to_string(count.at(size)) + " of " + size);
    }
    return list;
}

Find huntMethod(HuntSpace& space, size_t k, const std::string& label, const HuntOptions& hunt,
                double timeout, double budget) {
    return MethodHunt(space, k, label, hunt, timeout, budget).run();
}

}  // namespace compare

// The hunt: the smallest instance on which a method does not reach the
// reference (./compare PROBLEM --hunt [METHOD]).
//
// Method: a problem describes its instances for the hunt (struct Hunt): an
// enumeration in order of size, random instances of growing size, the steps
// that make an instance smaller, and the parts of an instance that can be
// held fixed. Every candidate is written in the file format and read back
// with the problem's own reader, so that only instances ./compare accepts
// are tried, and each text is tried once. Candidates run in batches in a
// forked child of this build: a method that crashes or loops ends the child
// (each candidate gets the processor-time limit of --timeout, through a
// profiling timer), the candidate it was on counts as a miss, and the next
// batch starts after it. The enumeration runs first, level by level, so a
// miss it finds is the smallest of its order; then random instances from
// the seed, in a fixed order, until the budget ends. A random find is
// shrunk: the first one-step shrink that still misses replaces it, until
// no step does. Which candidate is found depends on the seed only, never on
// how many fit in the budget, as long as the budget reaches it.
//
// Cost: per candidate, the reference and one run of the method; a fork per
// batch of at most 256 candidates. A batch still running when the budget
// ends is stopped. The texts already tried are kept, at
// most 200000 of them, so the hunt's memory stays bounded.

#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "compare_child.h"
#include "compare_command_line.h"
#include "compare_method.h"
#include "compare_run.h"
#include "compare_trace.h"
#include "compare_write_file.h"

namespace compare {

// What a problem's list of methods is handed to: the table's heading, the
// methods built for one instance, and their tracers (compare_trace.h; a
// hunt does not trace).
using MethodsUse =
    std::function<int(const std::string&, const std::vector<Method>&, const std::vector<Tracer>&)>;

// A part of an instance that --keep can hold fixed.
struct Part {
    std::string name;  // the word after --keep
    std::string what;  // for messages and --help
};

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

inline Level levelAt(int level) {
    Level at;
    for (int k = 0; k < level; k++) {
        at.n++;
        at.m--;
        if (at.m == 0) {
            at.m = at.n;
            at.n = 1;
        }
    }
    return at;
}

// Every list of n numbers from low to high, in lexicographic order, to
// visit.
inline void everyList(int n, int low, int high,
                      const std::function<void(const std::vector<int>&)>& visit) {
    std::vector<int> list(static_cast<size_t>(n), low);
    for (;;) {
        visit(list);
        size_t k = list.size();
        while (k > 0 && list[k - 1] == high) {
            list[--k] = low;
        }
        if (k == 0) {
            return;
        }
        list[k - 1]++;
    }
}

// Shrinking steps on one number of an instance (reached by field): halved
// and lowered by one, not below low.
template <typename Instance, typename Field>
void shrinkNumber(const Instance& instance, Field field, int low, std::vector<Instance>& out) {
    Instance copy = instance;
    int& number = field(copy);
    if (number <= low) {
        return;
    }
    const int value = number;
    number = low + (value - low) / 2;
    out.push_back(copy);
    number = value - 1;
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

// What a problem gives the hunt.
template <typename Instance>
struct Hunt {
    bool (*read)(Reader&, Instance&) = nullptr;
    std::string (*write)(const Instance&) = nullptr;
    // Builds the methods for an instance and hands them to use.
    int (*withMethods)(const Instance&, const MethodsUse&) = nullptr;
    std::vector<Part> parts;  // what --keep may hold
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
};

// A problem's hunt, started from what every problem gives it: its reader,
// its writer of the file format and the builder of its methods.
template <typename Instance>
inline Hunt<Instance> huntOf(bool (*read)(Reader&, Instance&),
                             std::string (*write)(const Instance&),
                             int (*withMethods)(const Instance&, const MethodsUse&)) {
    Hunt<Instance> hunt;
    hunt.read = read;
    hunt.write = write;
    hunt.withMethods = withMethods;
    return hunt;
}

// True when part is one of the parts --keep names.
inline bool held(const std::vector<std::string>& keep, const std::string& part) {
    for (const std::string& name : keep) {
        if (name == part) {
            return true;
        }
    }
    return false;
}

namespace hunting {

// What a candidate gave.
enum Result : char { REACHED = 'r', MISSED = 'm', NOT_RUN = 'n' };

constexpr size_t BATCH = 256;
constexpr size_t MAX_SEEN = 200000;

// In the child: runs method k on each candidate from first on and writes a
// result byte for each. A crash or the profiling timer ends the child on
// the candidate it was running.
template <typename Instance>
[[noreturn]] void runBatch(const Hunt<Instance>& hunt, size_t k,
                           const std::vector<Instance>& candidates, size_t first, int resultFd,
                           double limit) {
    prepareChild(-1);
    fault::resultFd = -1;  // a stack overflow ends the child as any crash does
    scratchOutput(resultFd);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDERR_FILENO);
        close(devNull);
    }
    signal(SIGPROF, SIG_DFL);
    for (size_t c = first; c < candidates.size(); c++) {
        fflush(stdout);
        if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) {
            _exit(120);
        }
        char result = static_cast<char>(
            hunt.withMethods(candidates[c],
                             [&](const std::string&, const std::vector<Method>& methods,
                                 const std::vector<Tracer>&) -> int {
                                 const Method& method = methods[k];
                                 if (!method.notRun.empty()) {
                                     return NOT_RUN;
                                 }
                                 // The limit holds for the method's run, not for the reference.
                                 itimerval timer = {};
                                 timer.it_value.tv_sec = static_cast<time_t>(limit);
                                 timer.it_value.tv_usec = static_cast<suseconds_t>(
                                     (limit - static_cast<double>(timer.it_value.tv_sec)) * 1e6);
                                 setitimer(ITIMER_PROF, &timer, nullptr);
                                 return method.run().agrees ? REACHED : MISSED;
                             }));
        itimerval off = {};
        setitimer(ITIMER_PROF, &off, nullptr);
        if (!writeAll(resultFd, &result, 1)) {
            _exit(121);
        }
    }
    _exit(0);
}

// Runs method k on every candidate, a batch to a child; returns a result
// for each, or fewer when the deadline passed first. A candidate that ended
// its child (a crash, an error exit, the time limit) is a miss.
template <typename Instance>
std::string runAllOf(const Hunt<Instance>& hunt, size_t k, const std::vector<Instance>& candidates,
                     double limit, std::chrono::steady_clock::time_point deadline) {
    std::string results;
    while (results.size() < candidates.size()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        size_t first = results.size();
        size_t end = first + BATCH < candidates.size() ? first + BATCH : candidates.size();
        std::vector<Instance> batch(candidates.begin() + static_cast<long>(first),
                                    candidates.begin() + static_cast<long>(end));
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            toolFailure(std::string("cannot make a pipe for the hunt's child: ") + strerror(errno));
        }
        fflush(stdout);
        fflush(stderr);
        pid_t child = fork();
        if (child < 0) {
            toolFailure(std::string("cannot start the hunt's child process: ") + strerror(errno));
        }
        if (child == 0) {
            close(pipeFds[0]);
            runBatch(hunt, k, batch, 0, pipeFds[1], limit);
        }
        runningChild = child;
        close(pipeFds[1]);
        char bytes[BATCH];
        ssize_t got = 0;
        size_t before = results.size();
        // At the deadline the child is stopped: the candidate it was on
        // counts as not tried.
        bool stopped = false;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0) {
                kill(child, SIGKILL);
                stopped = true;
                break;
            }
            pollfd ready = {pipeFds[0], POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left < 1000 ? left : 1000)) <= 0) {
                continue;
            }
            got = read(pipeFds[0], bytes, sizeof bytes);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            results.append(bytes, static_cast<size_t>(got));
        }
        close(pipeFds[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        runningChild = 0;
        if (stopped) {
            break;
        }
        bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean && WIFEXITED(status) && WEXITSTATUS(status) == 120) {
            toolFailure("cannot use a temporary file in " + temporaryFolder() +
                        " for the methods' printing");
        }
        if (!clean && results.size() - before < batch.size()) {
            results += static_cast<char>(MISSED);  // the candidate that ended the child
        }
    }
    return results;
}

// The candidates as ./compare would read them: written in the file format,
// read back; refused ones, repeats and the ones already tried are left out.
template <typename Instance>
struct Candidates {
    const Hunt<Instance>& hunt;
    std::set<std::string> seen;

    std::vector<Instance> admit(const std::vector<Instance>& raw, std::vector<std::string>& texts) {
        std::vector<Instance> kept;
        for (const Instance& instance : raw) {
            std::string text = hunt.write(instance);
            if (seen.count(text) != 0 || text.size() > MAX_INSTANCE_BYTES) {
                continue;
            }
            if (seen.size() < MAX_SEEN) {
                seen.insert(text);
            }
            Reader reader;
            reader.text = text;
            restart(reader);
            Instance read{};
            if (!hunt.read(reader, read)) {
                continue;
            }
            kept.push_back(read);
            texts.push_back(text);
        }
        return kept;
    }
};

// The count of tried instances by size, in the order the sizes came.
struct Tally {
    std::vector<std::string> order;
    std::map<std::string, long> count;
    long total = 0;

    void add(const std::string& size) {
        if (count.find(size) == count.end()) {
            order.push_back(size);
        }
        count[size]++;
        total++;
    }

    std::string text() const {
        std::string list;
        for (const std::string& size : order) {
            addName(list, std::to_string(count.at(size)) + " of " + size);
        }
        return list;
    }
};

inline void progress(const std::string& method, long tried, const std::string& phase) {
    if (isatty(STDERR_FILENO) != 0) {
        fprintf(stderr, "\r%s: hunting %s: %ld instances tried (%s)...  ", toolName().c_str(),
                method.c_str(), tried, phase.c_str());
        fflush(stderr);
    }
}

inline void endProgress() {
    if (isatty(STDERR_FILENO) != 0) {
        fprintf(stderr, "\r\033[K");
        fflush(stderr);
    }
}

// What one method's hunt found.
template <typename Instance>
struct Find {
    bool found = false;
    bool random = false;
    Instance instance{};
    std::string text;
    int shrinkSteps = 0;
    bool minimal = true;  // false when the budget ended the shrinking
    Tally tally;
};

// Searches for an instance on which method k misses and shrinks it; with
// --shrink, shrinks the given instance (which must miss) instead.
template <typename Instance>
Find<Instance> huntMethod(const Hunt<Instance>& hunt, size_t k, const std::string& label,
                          const Options& options, double budget, const Instance& given) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget));
    Candidates<Instance> candidates{hunt, {}};
    Find<Instance> find;
    // Tries raw in order; true when one missed (kept in find).
    auto tryAll = [&](const std::vector<Instance>& raw, bool count) {
        std::vector<std::string> texts;
        std::vector<Instance> admitted = candidates.admit(raw, texts);
        std::string results = runAllOf(hunt, k, admitted, options.timeout, deadline);
        for (size_t c = 0; c < results.size(); c++) {
            if (results[c] == NOT_RUN) {
                continue;
            }
            if (count) {
                find.tally.add(hunt.size(admitted[c]));
            }
            if (results[c] == MISSED) {
                find.found = true;
                find.instance = admitted[c];
                find.text = texts[c];
                return true;
            }
        }
        return false;
    };
    if (options.shrink) {
        find.random = true;
        if (!tryAll({given}, true)) {
            find.tally = Tally();
            return find;
        }
    }
    bool more = !options.shrink;
    for (int level = 0; more && !find.found && Clock::now() < deadline; level++) {
        std::vector<Instance> raw;
        more = hunt.enumerate(level, raw);
        tryAll(raw, true);
        progress(label, find.tally.total, "enumeration");
    }
    Random random(options.seed);
    for (long round = 0; hunt.random && !find.found && Clock::now() < deadline; round += 64) {
        std::vector<Instance> raw;
        for (long r = round; r < round + 64; r++) {
            raw.push_back(hunt.random(random, r));
        }
        find.random = true;
        tryAll(raw, true);
        progress(label, find.tally.total, "random instances");
    }
    if (!find.found) {
        endProgress();
        return find;
    }
    // Shrinking may take the budget once more.
    deadline = Clock::now() + (deadline - start);
    for (;;) {
        progress(label, find.tally.total, "shrinking, step " + std::to_string(find.shrinkSteps));
        if (Clock::now() >= deadline) {
            find.minimal = false;
            break;
        }
        Instance current = find.instance;
        std::vector<Instance> smaller = hunt.shrinks(current);
        std::vector<std::string> texts;
        // Every shrink is tried, those met before too: a candidate after
        // the first miss of a batch ran, but its result was not kept.
        Candidates<Instance> steps{hunt, {}};
        std::vector<Instance> admitted = steps.admit(smaller, texts);
        std::string results = runAllOf(hunt, k, admitted, options.timeout, deadline);
        size_t hit = results.find(static_cast<char>(MISSED));
        if (hit == std::string::npos) {
            if (results.size() < admitted.size()) {
                find.minimal = false;
            }
            break;
        }
        find.instance = admitted[hit];
        find.text = texts[hit];
        find.shrinkSteps++;
    }
    endProgress();
    return find;
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::string reason = replaceFile(path, text);
    if (!reason.empty()) {
        toolFailure("cannot write the instance to " + path + ": " + reason);
    }
}

}  // namespace hunting

// ./compare PROBLEM --hunt [METHOD]: hunts each chosen method in turn and
// prints what it found; returns the exit status.
template <typename Instance>
int hunt(const Problem& problem, Options& options, const Hunt<Instance>& hunt,
         const Instance& given) {
    killChildOnSignals();
    for (const std::string& part : options.keep) {
        bool known = false;
        std::string names;
        for (const Part& offered : hunt.parts) {
            known = known || offered.name == part;
            addName(names, offered.name);
        }
        if (!known) {
            refuse(problem, "command line",
                   "--keep " + part + ": " +
                       (names.empty() ? "no part of this problem's instances can be held"
                                      : "the parts that can be held are " + names));
        }
    }
    // The methods' names and kinds, from the problem's example.
    Reader reader;
    reader.text = problem.example;
    restart(reader);
    Instance example{};
    hunt.read(reader, example);
    std::vector<Method> methods;
    hunt.withMethods(example, [&](const std::string&, const std::vector<Method>& all,
                                  const std::vector<Tracer>&) {
        methods = all;
        return 0;
    });
    std::vector<size_t> chosen;
    std::string names;
    for (size_t k = 0; k < methods.size(); k++) {
        addName(names, methods[k].name);
        bool byNumber = options.huntMethod == std::to_string(k + 1);
        if (options.huntMethod.empty() || options.huntMethod == methods[k].name || byNumber) {
            chosen.push_back(k);
        }
    }
    if (chosen.empty()) {
        refuse(problem, "command line",
               "--hunt " + options.huntMethod + ": no such method; the methods are " + names +
                   " (or their row numbers, from 1)");
    }
    if (!options.saveFile.empty() && chosen.size() > 1) {
        refuse(problem, "command line",
               "--save writes one instance: name one method after --hunt (its row number tells "
               "apart methods of the same name)");
    }
    int status = ALL_AGREE;
    double budget = options.budget / static_cast<double>(chosen.size());
    for (size_t n = 0; n < chosen.size(); n++) {
        size_t k = chosen[n];
        const Method& method = methods[k];
        std::string label = method.name + " (" + method.how + ")";
        using Clock = std::chrono::steady_clock;
        Clock::time_point start = Clock::now();
        hunting::Find<Instance> find = hunting::huntMethod(hunt, k, label, options, budget, given);
        double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (n > 0) {
            printf("\n\n");
        }
        std::string kept;
        for (const std::string& part : options.keep) {
            addName(kept, part);
        }
        printf("hunt: %s, %s, seed %llu%s\n", label.c_str(),
               method.exact ? "an exact method" : "a heuristic", options.seed,
               kept.empty() ? "" : (", holding " + kept + " of the given instance").c_str());
        char timeText[64] = "";
        if (options.showTimes) {
            snprintf(timeText, sizeof timeText, " in %.1f s", took);
        }
        if (!find.found && options.shrink) {
            printf("the instance given does not make %s miss: nothing to shrink\n",
                   method.name.c_str());
            checkOutput();
            continue;
        }
        if (!find.found) {
            printf("no instance found%s: tried %s (%s)%s\n", timeText,
                   counted(find.tally.total, "instance", "instances").c_str(),
                   find.tally.total == 0 ? "none" : find.tally.text().c_str(),
                   method.exact ? "; the method agrees with the reference on all of them" : "");
            checkOutput();
            continue;
        }
        std::string shrunk = ", shrunk in " + counted(find.shrinkSteps, "step", "steps");
        std::string how = !find.minimal ? shrunk + " before the budget ended: it may not be minimal"
                          : !find.random && find.shrinkSteps == 0
                              ? " (no instance before it in that order misses)"
                              : shrunk + ": no single shrinking step gives one that still misses";
        how = (options.shrink ? "the instance given"
               : find.random  ? "a random one"
                              : "by the enumeration in order of size") +
              how;
        printf("found%s after %s (%s), %s\n", timeText,
               counted(find.tally.total, "instance", "instances").c_str(),
               find.tally.text().c_str(), how.c_str());
        printf("\nthe instance (./compare %s FILE reads it):\n%s%s\n", problem.name,
               find.text.c_str(),
               !find.text.empty() && find.text.back() == '\n' ? "" : "\n(no line end)\n");
        if (!options.saveFile.empty()) {
            hunting::writeFile(options.saveFile, find.text);
            printf("saved in %s\n\n", options.saveFile.c_str());
        }
        checkOutput();
        Options table = options;
        table.instance = find.text;
        table.hunt = false;
        std::string verdict;
        int found = hunt.withMethods(
            find.instance, [&](const std::string& heading, const std::vector<Method>& all,
                               const std::vector<Tracer>&) {
                int result = runAll(heading, all, table);
                // The verdict of the hunted row, as the table shows it.
                ChildPlan plan;
                Ending ending = runInChild(all[k], plan, options.timeout);
                verdict = ending.kind == Ending::Finished && ending.outcome.size() == OUTCOME_FIELDS
                              ? ending.outcome[1]
                              : endingText(ending, options);
                return result;
            });
        printf("\nhow far %s is from the reference: %s\n", method.name.c_str(), verdict.c_str());
        checkOutput();
        status = found > status ? found : status;
    }
    return status;
}

// A problem's whole run, as its main calls it: the command line and the
// instance read with read, then either the hunt that plan describes or the
// table (and traces) of the methods withMethods builds.
template <typename Instance>
inline int runProblem(const Problem& problem, int argc, char** argv,
                      bool (*read)(Reader&, Instance&),
                      Hunt<Instance> (*plan)(const Instance&, const std::vector<std::string>&),
                      int (*withMethods)(const Instance&, const MethodsUse&)) {
    Options options;
    const Instance instance = loadInstance(problem, argc, argv, options, read);
    if (options.hunt) {
        return hunt(problem, options, plan(instance, options.keep), instance);
    }
    return withMethods(instance, [&](const std::string& heading, const std::vector<Method>& methods,
                                     const std::vector<Tracer>& tracers) {
        return runAll(heading, methods, options, tracers);
    });
}

}  // namespace compare

// What the ./compare and ./run scripts cost in front of the binaries they
// run, when nothing needs building: each case runs one command through its
// script and the same command's binary alone, in pairs, and reports the
// script's time per run, the binary's ("binary_alone_seconds") and the
// median of the pairs' ratios ("ratio", script against binary).
//
// Method: real processes, as a user runs them, standard output to
// /dev/null. Before the timed runs the script runs once, which builds what
// it needs, so that the timed runs find nothing to build. A timed iteration
// is eight pairs, the binary first in every other one, so that neither
// always runs after the other; the ratio of a pair compares two runs a few
// milliseconds apart, which a machine's changing load moves less than it
// moves either time.
//
// Beside the scripts, a floor: /bin/sh, the shell the scripts start in,
// started only to exec the same binary (sh -c 'exec "$0" "$@"' BINARY
// ARGS...), the least that any script in front of a binary costs; the
// scripts' ratio is read against it.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

struct Command {
    std::string script;  // relative to the source folder
    std::vector<std::string> arguments;
    std::string binary;  // the file the script runs, relative to the build folder
    std::vector<std::string> binaryArguments;
    bool floor = false;  // /bin/sh that only execs the binary, in place of the script
};

double secondsOf(const std::string& program, const std::vector<std::string>& arguments,
                 int& status) {
    auto start = std::chrono::steady_clock::now();
    status = benchsupport::runProcess(program, arguments, nullptr);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void wrapper(benchmark::State& state, const Command& command) {
    const std::string binary = std::string(COURSE_SOURCE_DIR) + "/build/run/" + command.binary;
    std::string script = std::string(COURSE_SOURCE_DIR) + "/" + command.script;
    std::vector<std::string> arguments = command.arguments;
    if (command.floor) {
        script = "/bin/sh";
        arguments = {"-c", "exec \"$0\" \"$@\"", binary};
        arguments.insert(arguments.end(), command.binaryArguments.begin(),
                         command.binaryArguments.end());
    }
    int status = 0;
    secondsOf(script, arguments, status);
    if (status != 0) {
        state.SkipWithError(
            (command.script + " exited with status " + std::to_string(status)).c_str());
        return;
    }
    std::vector<double> ratios;
    double binarySeconds = 0;
    const int pairs = 8;
    for (auto _ : state) {
        double scriptTime = 0;
        for (int pair = 0; pair < pairs; ++pair) {
            int scriptStatus = 0;
            int binaryStatus = 0;
            double alone = 0;
            double through = 0;
            if (pair % 2 == 0) {
                through = secondsOf(script, arguments, scriptStatus);
                alone = secondsOf(binary, command.binaryArguments, binaryStatus);
            } else {
                alone = secondsOf(binary, command.binaryArguments, binaryStatus);
                through = secondsOf(script, arguments, scriptStatus);
            }
            if (scriptStatus != 0 || binaryStatus != 0) {
                state.SkipWithError("a timed run failed");
                return;
            }
            scriptTime += through;
            binarySeconds += alone;
            ratios.push_back(through / alone);
        }
        state.SetIterationTime(scriptTime / pairs);
    }
    if (ratios.empty()) {
        return;
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2),
                     ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["binary_alone_seconds"] =
        benchmark::Counter(binarySeconds / pairs, benchmark::Counter::kAvgIterations);
}

// The largest and the smallest of the tools' examples, and the course's
// programs, which take about a millisecond each.
void registerCommands() {
    const std::vector<std::pair<std::string, Command>> commands = {
        {"compare knapsack --example --no-times",
         {"compare",
          {"knapsack", "--example", "--no-times"},
          "compare-bin/compare_knapsack",
          {"--example", "--no-times"}}},
        {"compare sort --example --no-times",
         {"compare",
          {"sort", "--example", "--no-times"},
          "compare-bin/compare_sort",
          {"--example", "--no-times"}}},
        {"compare tsp --example --no-times",
         {"compare",
          {"tsp", "--example", "--no-times"},
          "compare-bin/compare_tsp",
          {"--example", "--no-times"}}},
        {"run knapsack_backtrack", {"run", {"knapsack_backtrack"}, "bin/knapsack_backtrack", {}}},
        // After the scripts, which have built the binaries.
        {"floor: sh exec compare_knapsack --example --no-times",
         {"compare", {}, "compare-bin/compare_knapsack", {"--example", "--no-times"}, true}},
        {"floor: sh exec knapsack_backtrack", {"run", {}, "bin/knapsack_backtrack", {}, true}},
    };
    for (const auto& [name, command] : commands) {
        benchmark::RegisterBenchmark(
            ("The compare and run scripts against their binaries, nothing to build/" + name)
                .c_str(),
            wrapper, command)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

const int registered = (registerCommands(), 0);

}  // namespace

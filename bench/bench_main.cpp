// The benchmarks' main: Google Benchmark's own, with the measuring policy of
// this project as defaults and the machine and compiler added to the context
// that heads the results. Each case is timed in five repetitions of at least
// 0.1 s, and the report takes their median; flags given on the command line
// come after the defaults, so they override them. The context gains the CPU
// model (the first "model name" of /proc/cpuinfo) and the compiler that built
// the benchmarks, which Google Benchmark does not record itself. Its own
// cost is one read of /proc/cpuinfo before any case is timed.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#ifndef COURSE_COMPILER
#define COURSE_COMPILER ""
#endif

namespace {

// "AMD EPYC" out of "model name\t: AMD EPYC\n"; empty where there is none.
std::string cpuModel() {
    std::FILE* file = std::fopen("/proc/cpuinfo", "r");
    if (file == nullptr) {
        return "";
    }
    std::string model;
    char line[512];
    while (model.empty() && std::fgets(line, sizeof line, file) != nullptr) {
        const char* colon = std::strchr(line, ':');
        if (std::strncmp(line, "model name", 10) != 0 || colon == nullptr) {
            continue;
        }
        model = colon + 1;
        model.erase(0, model.find_first_not_of(" \t"));
        model.erase(model.find_last_not_of(" \t\r\n") + 1);
    }
    std::fclose(file);
    return model;
}

char repetitions[] = "--benchmark_repetitions=5";
char aggregatesOnScreen[] = "--benchmark_display_aggregates_only=true";
char minimumTime[] = "--benchmark_min_time=0.1";

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = {argv[0], repetitions, aggregatesOnScreen, minimumTime};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;

    const std::string model = cpuModel();
    if (!model.empty()) {
        benchmark::AddCustomContext("cpu_model", model);
    }
    if (std::strlen(COURSE_COMPILER) > 0) {
        benchmark::AddCustomContext("compiler", COURSE_COMPILER);
    }
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

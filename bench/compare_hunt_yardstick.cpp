// The yardstick of the hunt's speed: the work of a hunt of one method done
// in a plain loop in one process. Each candidate of the hunt's order (its
// enumeration, then its random instances from seed 1) is made, written in
// the file format, read back, and method k run on it with its reference,
// as the hunt does, but with no child process, no time limit, no check of
// repeats and no count by size.
//
// Usage: compare_hunt_yardstick_PROBLEM METHOD COUNT
// prints the processor seconds that COUNT candidates took (those read back
// and run), "SECONDS". The method's printing goes to a scratch file,
// emptied once it holds 16 KiB, as in the hunt.
//
// Built once per problem (bench/CMakeLists.txt), with the problem's file
// included as the tool is.

#include PROBLEM_SOURCE

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "machinery/files.h"

namespace {

double processorSeconds() {
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs method k on every candidate made so far; returns how many ran.
long tryMade(compare::HuntSpace& space, size_t k, long wanted) {
    long ran = 0;
    space.clearRead();
    size_t read = 0;
    for (const std::string& text : space.takeMade()) {
        if (ran >= wanted || !space.readBack(text)) {
            continue;
        }
        fflush(stdout);
        if (ftello(stdout) > (16 << 10) &&
            (ftruncate(STDOUT_FILENO, 0) != 0 || fseeko(stdout, 0, SEEK_SET) != 0)) {
            exit(1);
        }
        compare::Methods methods = space.methods(read++);
        if (methods.list[k].notRun.empty()) {
            methods.list[k].run();
            ran++;
        }
    }
    return ran;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s METHOD COUNT\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const long count = atol(argv[2]);
    compare::Tool tool = compare::tool();
    compare::Reader reader;
    reader.text = tool.problem.example;
    compare::restart(reader);
    std::unique_ptr<compare::Subject> example = tool.subject(compare::LearnerPrograms{});
    example->read(reader);
    std::vector<compare::Method> list = example->methods().list;
    size_t k = 0;
    while (k < list.size() && list[k].name != name) {
        k++;
    }
    if (k == list.size()) {
        fprintf(stderr, "%s: no method %s\n", argv[0], name.c_str());
        return 2;
    }
    std::unique_ptr<compare::HuntSpace> space = example->huntSpace({});
    int scratch = compare::anonymousFile();
    if (scratch < 0 || dup2(scratch, STDOUT_FILENO) < 0) {
        return 1;
    }
    // As in the hunt's child, a run's words are not made (method.h).
    compare::showWords(false);
    double start = processorSeconds();
    long tried = 0;
    bool more = true;
    for (int level = 0; more && tried < count; level++) {
        more = space->makeLevel(level);
        tried += tryMade(*space, k, count - tried);
    }
    compare::Random random(1);
    for (long made = 0; space->makesRandom() && tried < count; made += 64) {
        for (long r = made; r < made + 64; r++) {
            space->makeRandom(random, r);
        }
        tried += tryMade(*space, k, count - tried);
    }
    fprintf(stderr, "%.6f\n", processorSeconds() - start);
    return 0;
}

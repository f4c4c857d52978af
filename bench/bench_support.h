// What the benchmarks share: silencing the programs' printing while they are
// timed, running a command as a process of its own, and reproducible
// generated inputs (the container-loading tests use
// them too, so nothing here needs Google Benchmark).
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "random_cases.h"

namespace benchsupport {

// Sends standard output to /dev/null until restoreStdout; returns what
// restoreStdout needs.
inline int discardStdout() {
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(devNull);
    return saved;
}

inline void restoreStdout(int saved) {
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

// count values drawn uniformly from low to high, the same for the same seed.
inline std::vector<int> randomInts(unsigned seed, int count, int low, int high) {
    std::mt19937 rng(seed);
    return testsupport::randomInts(rng, count, low, high);
}

// Runs program with arguments as a process of its own, its standard input
// from the file input (from /dev/null when input is empty), its standard
// output kept in *out (or sent to /dev/null when out is null) and, when
// messages is not null, what it writes to its descriptor 3 kept in
// *messages, and waits for it; returns its exit status, -1 where it could
// not be run or was ended by a signal.
inline int runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      std::string* out, const std::string& input = "",
                      std::string* messages = nullptr) {
    int pipeEnds[2] = {-1, -1};
    int messageEnds[2] = {-1, -1};
    if ((out != nullptr && pipe(pipeEnds) != 0) ||
        (messages != nullptr && pipe(messageEnds) != 0)) {
        return -1;
    }
    pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        int devNull = open("/dev/null", O_RDWR);
        int in = input.empty() ? devNull : open(input.c_str(), O_RDONLY);
        if (in < 0 || dup2(in, STDIN_FILENO) < 0 ||
            dup2(out != nullptr ? pipeEnds[1] : devNull, STDOUT_FILENO) < 0 ||
            (messages != nullptr && dup2(messageEnds[1], 3) < 0)) {
            _exit(127);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // Standard output is read to its end first: the messages are a few
    // hundred bytes, far below a pipe's buffer, so they cannot block the
    // program meanwhile.
    auto readAll = [](int ends[2], std::string& text) {
        close(ends[1]);
        text.clear();
        char buffer[65536];
        ssize_t got = 0;
        while ((got = read(ends[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(got));
        }
        close(ends[0]);
    };
    if (out != nullptr) {
        readAll(pipeEnds, *out);
    }
    if (messages != nullptr) {
        readAll(messageEnds, *messages);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace benchsupport

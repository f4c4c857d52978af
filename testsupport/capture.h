// What a function prints, and what a function does in a child process: its
// standard output, its standard error and how it ended.
// The programs report through printf and exit(), so their tests need both.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline std::string readWhole(FILE* file) {
    std::rewind(file);
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, got);
    }
    return text;
}

// Runs fn with standard output redirected and returns what it wrote there.
inline std::string captureStdout(const std::function<void()>& fn) {
    std::fflush(stdout);
    FILE* sink = std::tmpfile();
    if (sink == nullptr) {
        std::perror("tmpfile");
        std::abort();
    }
    int saved = dup(STDOUT_FILENO);
    dup2(fileno(sink), STDOUT_FILENO);
    fn();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text = readWhole(sink);
    std::fclose(sink);
    return text;
}

struct ChildResult {
    std::string out;
    std::string err;
    bool exited = false;  // ended by exit or return, not by a signal
    int status = -1;      // the exit status when exited
    int signal = 0;       // the signal that ended it otherwise
};

// Runs fn in a child process, so that a call which ends the process (exit)
// can be observed from outside: the child reads input on standard input,
// writes its streams to temporary files and ends with _exit(0) if fn
// returns; the parent collects everything.
inline ChildResult runInChild(const std::function<void()>& fn, const std::string& input = "") {
    std::fflush(nullptr);
    FILE* in = std::tmpfile();
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    if (in == nullptr || out == nullptr || err == nullptr) {
        std::perror("tmpfile");
        std::abort();
    }
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);
    ChildResult result;
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::abort();
    }
    if (pid == 0) {
        lseek(fileno(in), 0, SEEK_SET);
        dup2(fileno(in), STDIN_FILENO);
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        fn();
        std::fflush(nullptr);
        _exit(0);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    result.exited = WIFEXITED(wstatus);
    result.status = result.exited ? WEXITSTATUS(wstatus) : -1;
    result.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    result.out = readWhole(out);
    result.err = readWhole(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return result;
}

// Splits text into lines; a final line without a newline still counts.
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace testsupport

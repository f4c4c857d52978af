// Running other programs to their end (commands.h).

#include "machinery/commands.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machinery/processes.h"

namespace compare {

namespace {

// Runs a queue of commands as child processes and gathers each one's output through its own pipe.
// A command counts as ended when its pipe reaches end of file; it is then reaped and its slot goes
// to the next in the queue. Results are written through pointers into the caller's Command
// objects, which must stay in place until runCommands returns.
struct Running {
    Command* command;
    int output;  // the read end of its pipe
    pid_t pid;
};

// Starts command; false (with its status left -1) when no process can be
// made for it.
bool start(Command& command, Running& running) {
    int fds[2];
    // Close-on-exec keeps these ends out of other commands; the copies dup2 makes below lack the
    // flag and survive the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        dieWithParent();
        int input = open("/dev/null", O_RDONLY);
        if (input >= 0) {
            dup2(input, STDIN_FILENO);
        }
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> words;
        for (std::string& word : command.words) {
            words.push_back(&word[0]);
        }
        words.push_back(nullptr);
        execvp(words[0], words.data());
        // Reached only when execvp fails, so a program that cannot be executed gives status 127,
        // not -1.
        _exit(127);
    }
    // While the parent held this write end, the pipe would never reach end of file.
    close(fds[1]);
    running = {&command, fds[0], child};
    return true;
}

// Reads what the running commands print until one ends; returns its index.
size_t waitForOne(std::vector<Running>& running) {
    for (;;) {
        std::vector<pollfd> ready;
        ready.reserve(running.size());
        for (const Running& one : running) {
            ready.push_back({one.output, POLLIN, 0});
        }
        // After EINTR every revents is still 0, so the loop below reads nothing and polls again.
        if (poll(ready.data(), ready.size(), -1) < 0 && errno != EINTR) {
            return 0;
        }
        for (size_t k = 0; k < running.size(); k++) {
            if ((ready[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            char bytes[4096];
            ssize_t got = read(running[k].output, bytes, sizeof bytes);
            if (got > 0) {
                running[k].command->output.append(bytes, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // A hang-up alone does not end a command: bytes left in the pipe are read first,
                // at most 4096 a round, until read returns 0.
                return k;
            }
        }
    }
}

void finish(Running& done) {
    close(done.output);
    int status = 0;
    // End of file can come before the process exits, so this may block.
    while (waitpid(done.pid, &status, 0) < 0 && errno == EINTR) {
    }
    done.command->status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void runCommands(const std::vector<Command*>& commands, size_t parallel) {
    std::vector<Running> running;
    size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        // With 5 commands and parallel 2, commands 0 and 1 start; if 1 ends first, 2 takes its
        // place beside 0. A parallel of 0 counts as 1.
        while (next < commands.size() && running.size() < (parallel > 0 ? parallel : 1)) {
            Running started = {nullptr, -1, 0};
            if (start(*commands[next], started)) {
                running.push_back(started);
            }
            next++;
        }
        // Reached when the last commands all failed to start; polling an empty list would wait
        // forever.
        if (running.empty()) {
            continue;
        }
        size_t done = waitForOne(running);
        finish(running[done]);
        running.erase(running.begin() + static_cast<long>(done));
    }
}

size_t processors() {
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<size_t>(count) : 1;
}

}  // namespace compare

// How the tool ends when it cannot go on (failure.h).

#include "machinery/failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machinery/status.h"

namespace compare {

// Ends the process after one line on standard error, with TOOL_ERROR or BAD_INSTANCE as the exit
// status. toolName hands out a reference to one static string, so assigning through it changes the
// prefix of later messages.
std::string& toolName() {
    static std::string name = "compare";
    return name;
}

std::string problemWord() {
    // The prefix ends in a space, so the default name "compare" does not match and comes back
    // whole.
    const std::string prefix = "compare ";
    const std::string& name = toolName();
    return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
}

void toolFailure(const std::string& message) {
    fprintf(stderr, "%s: %s\n", toolName().c_str(), message.c_str());
    exit(TOOL_ERROR);
}

void checkOutput(const char* what) {
    if (fflush(stdout) != 0 || ferror(stdout)) {
        // Saved first, because later library calls may overwrite errno.
        int error = errno;
        clearerr(stdout);
        toolFailure(std::string("cannot write ") + what +
                    " to standard output: " + strerror(error));
    }
}

void refuse(const std::string& source, const std::string& message) {
    fprintf(stderr, "%s: %s: %s\n", toolName().c_str(), source.c_str(), message.c_str());
    exit(BAD_INSTANCE);
}

void refuseCommandLine(const std::string& message) {
    refuse("command line", message);
}

}  // namespace compare

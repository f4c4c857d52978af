// What every report checker shares: reading the captured standard output
// named on its command line, and recording the properties that fail.  A
// checker prints each failed property and exits 1 if any failed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline int& reportFailures() {
    static int failures = 0;
    return failures;
}

// Records and prints a property of the report that does not hold.
inline void check(bool holds, const std::string& property) {
    if (!holds) {
        std::printf("report check failed: %s\n", property.c_str());
        reportFailures()++;
    }
}

// The captured report, given as the checker's only argument; exits with
// status 2 on a wrong command line or an unreadable file.
inline std::string readReport(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <captured stdout>\n", argv[0]);
        std::exit(2);
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        std::exit(2);
    }
    std::stringstream whole;
    whole << file.rdbuf();
    return whole.str();
}

// The checker's exit status.
inline int reportVerdict() {
    return reportFailures() == 0 ? 0 : 1;
}

}  // namespace testsupport

// How counts, names, sizes and times are written (words.h).

#include "machinery/words.h"

#include <csignal>
#include <cstdio>

namespace compare {

std::string counted(long long count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void addName(std::string& list, const std::string& name) {
    list += list.empty() ? name : ", " + name;
}

std::string ordinal(size_t n) {
    const char* suffix = "th";
    if (n % 100 < 11 || n % 100 > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

std::string sizeName(unsigned long long bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return std::to_string(bytes >> 10) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

std::string stackOverflowed(unsigned long long bytes) {
    return "the stack" + (bytes == 0 ? std::string() : " of " + sizeName(bytes)) + " overflowed";
}

std::string formatSeconds(double seconds) {
    char text[32];
    if (seconds < 1e-6) {
        snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    } else if (seconds < 1) {
        snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    } else {
        snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

std::string signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV, a bad memory access";
        case SIGBUS:
            return "SIGBUS, a bad memory access";
        case SIGABRT:
            return "SIGABRT, the program aborted";
        case SIGFPE:
            return "SIGFPE, an arithmetic fault";
        case SIGILL:
            return "SIGILL, an illegal instruction";
        case SIGKILL:
            return "SIGKILL, killed from outside";
        default:
            return "signal " + std::to_string(signal);
    }
}

std::string decimal(double value) {
    char text[48];
    snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.find('.') != std::string::npos && (out.back() == '0' || out.back() == '.')) {
        bool point = out.back() == '.';
        out.pop_back();
        if (point) {
            break;
        }
    }
    return out == "-0" ? "0" : out;
}

}  // namespace compare

// How counts, names, sizes and times are written (words.h).

#include "machinery/words.h"

#include <charconv>
#include <csignal>
#include <cstdio>

namespace compare {

// Only a count of exactly 1 takes the singular, so 0 reads "0 calls".
std::string counted(long long count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string percentOf(long long part, long long whole) {
    // Adding whole before dividing by 2 * whole rounds halves up in integers alone: 1 of 8 gives
    // 208 / 16 = 13, for 12.5%. 200 * part + whole must fit a long long.
    return std::to_string((200 * part + whole) / (2 * whole)) + "%";
}

void addName(std::string& list, const std::string& name) {
    list += list.empty() ? name : ", " + name;
}

void appendNumbers(std::string& text, const std::vector<int>& numbers) {
    // Written a piece at a time into a buffer, so that text grows a few
    // times, not once for each number.
    constexpr size_t PIECE = 512;
    constexpr size_t WIDEST = 12;  // a space and an int's digits with its sign
    char piece[PIECE];
    size_t used = 0;
    for (size_t k = 0; k < numbers.size(); k++) {
        // Flushing while a widest number still fits means to_chars cannot run out of room, so its
        // error code is not looked at.
        if (used + WIDEST > PIECE) {
            text.append(piece, used);
            used = 0;
        }
        // The test is on k, not used, so the number that opens a fresh piece still gets its space.
        if (k > 0) {
            piece[used++] = ' ';
        }
        used =
            static_cast<size_t>(std::to_chars(piece + used, piece + PIECE, numbers[k]).ptr - piece);
    }
    text.append(piece, used);
}

std::string ordinal(size_t n) {
    const char* suffix = "th";
    // 11 to 13 keep "th" in every hundred: 111 leaves 11 and gives "111th", 121 leaves 21 and
    // gives "121st".
    if (n % 100 < 11 || n % 100 > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

std::string sizeName(unsigned long long bytes) {
    // A larger unit is used only when it divides the size exactly, so nothing is rounded: 1572864
    // bytes are "1536 KiB".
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
    // Three significant digits in the largest unit that keeps the figure
    // at least 1; a figure that rounds up to 1000 moves to the next unit.
    static const char* const units[] = {"ns", "us", "ms", "s"};
    double value = seconds * 1e9;
    size_t unit = 0;
    // From 999.5 on, "%.0f" would print 1000, so 999.7 ns becomes "1.00 us". Seconds have no next
    // unit and may grow past three digits.
    while (unit + 1 < sizeof units / sizeof units[0] && value >= 999.5) {
        value /= 1000;
        unit++;
    }
    char text[32];
    // The bounds sit where rounding adds a digit: 9.996 would print as "10.00" with two decimals,
    // so it takes one, "10.0".
    const char* format = value >= 99.95 ? "%.0f %s" : value >= 9.995 ? "%.1f %s" : "%.2f %s";
    snprintf(text, sizeof text, format, value, units[unit]);
    return text;
}

std::string formatSpread(double relative) {
    char text[32];
    double percent = relative * 100;
    snprintf(text, sizeof text, percent < 9.95 ? "±%.1f%%" : "±%.0f%%", percent);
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
    // Stripping ends at the point, so a whole number keeps its own zeros: "100.00" becomes "100",
    // "2.50" becomes "2.5".
    while (out.find('.') != std::string::npos && (out.back() == '0' || out.back() == '.')) {
        bool point = out.back() == '.';
        out.pop_back();
        if (point) {
            break;
        }
    }
    // A small negative such as -0.001 prints as "-0.00" and is stripped to "-0".
    return out == "-0" ? "0" : out;
}

std::vector<std::string> piecesOf(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t at = 0;
    // After the last piece at may be one past the size, hence the less-than test. Empty text gives
    // no pieces.
    while (at < text.size()) {
        size_t end = text.find(separator, at);
        end = end == std::string::npos ? text.size() : end;
        pieces.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return pieces;
}

}  // namespace compare

// The table of methods: one row per method (its answer, how that compares
// with the reference, its work and its time), then a summary that keeps
// apart the methods that disagreed, crashed, ran out of time or were not
// run, and the exit status that says the same.
//
// Method: the cells are padded to the widest of their column, counting
// UTF-8 characters, not bytes.
//
// Cost: linear in the size of the table.

#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace compare {

// Exit statuses. A wrong answer outranks a crash, a crash a timeout.
constexpr int ALL_AGREE = 0;     // every exact method that ran agrees
constexpr int DISAGREED = 1;     // an exact method gave a wrong answer
constexpr int BAD_INSTANCE = 2;  // the instance or the command line is refused
constexpr int CRASHED = 3;       // a method crashed or stopped with an error status
constexpr int OUT_OF_TIME = 4;   // a method ran out of time
// TOOL_ERROR (5, compare_child.h): the tool itself could not work

struct Row {
    enum Status { NotRun, Agrees, Disagrees, Unchecked, Crashed, OutOfTime } status = NotRun;
    std::string method;
    std::string how;
    std::string answer;
    std::string verdict;
    std::string work;
    std::string time;
    bool exact = true;
};

inline size_t displayWidth(const std::string& text) {
    size_t width = 0;
    for (unsigned char ch : text) {
        if ((ch & 0xC0) != 0x80) {
            width++;
        }
    }
    return width;
}

inline void printCell(const std::string& text, size_t width, bool last) {
    fputs(text.c_str(), stdout);
    if (!last) {
        for (size_t k = displayWidth(text); k < width + 2; k++) {
            putchar(' ');
        }
    }
}

inline void printRows(const std::vector<Row>& rows, bool showTimes) {
    std::vector<std::vector<std::string>> cells;
    cells.push_back({"method", "how", "answer", "reference", "work"});
    if (showTimes) {
        cells[0].push_back("time per call");
    }
    for (const Row& row : rows) {
        std::vector<std::string> line = {row.method, row.how, row.answer,
                                         row.verdict.empty() ? "-" : row.verdict,
                                         row.work.empty() ? "-" : row.work};
        if (showTimes) {
            line.push_back(row.time.empty() ? "-" : row.time);
        }
        cells.push_back(line);
    }
    std::vector<size_t> widths(cells[0].size(), 0);
    for (const std::vector<std::string>& line : cells) {
        for (size_t k = 0; k < line.size(); k++) {
            widths[k] = displayWidth(line[k]) > widths[k] ? displayWidth(line[k]) : widths[k];
        }
    }
    for (const std::vector<std::string>& line : cells) {
        for (size_t k = 0; k < line.size(); k++) {
            printCell(line[k], widths[k], k + 1 == line.size());
        }
        putchar('\n');
    }
}

// printf's formatting into a string.
__attribute__((format(printf, 1, 2))) inline std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    int length = vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    va_start(arguments, pattern);
    vsnprintf(&text[0], text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

inline void addName(std::string& list, const std::string& name) {
    list += list.empty() ? name : ", " + name;
}

// Prints the summary line (and keeps it in line, when asked) and returns the
// exit status.
inline int printSummary(const std::vector<Row>& rows, std::string* line = nullptr) {
    int exact = 0;  // exact methods that ran to an answer and were checked
    int agreeing = 0;
    int notRun = 0;
    int unchecked = 0;  // ran, but the reference was skipped
    bool anyExact = false;
    std::string disagreed;
    std::string crashed;
    std::string outOfTime;
    for (const Row& row : rows) {
        anyExact = anyExact || row.exact;
        switch (row.status) {
            case Row::NotRun:
                notRun += row.exact ? 1 : 0;
                break;
            case Row::Unchecked:
                unchecked += row.exact ? 1 : 0;
                break;
            case Row::Agrees:
                exact += row.exact ? 1 : 0;
                agreeing += row.exact ? 1 : 0;
                break;
            case Row::Disagrees:
                if (row.exact) {
                    exact++;
                    addName(disagreed, row.method);
                }
                break;
            case Row::Crashed:
                exact += row.exact ? 1 : 0;
                addName(crashed, row.method);
                break;
            case Row::OutOfTime:
                exact += row.exact ? 1 : 0;
                addName(outOfTime, row.method);
                break;
        }
    }
    std::string skipped =
        notRun == 0 ? "" : " (" + std::to_string(notRun) + " not run on this instance)";
    if (unchecked > 0) {
        skipped +=
            " (" + std::to_string(unchecked) + " not checked: no reference on this instance)";
    }
    std::string failures;
    if (!disagreed.empty()) {
        failures += "; disagreed: " + disagreed;
    }
    if (!crashed.empty()) {
        failures += "; crashed: " + crashed;
    }
    if (!outOfTime.empty()) {
        failures += "; ran out of time: " + outOfTime;
    }
    int status = !disagreed.empty()   ? DISAGREED
                 : !crashed.empty()   ? CRASHED
                 : !outOfTime.empty() ? OUT_OF_TIME
                                      : ALL_AGREE;
    std::string text;
    if (!anyExact) {
        text = format(
            "summary: every method here is a heuristic; its reference column says how far "
            "it is from the reference%s\n",
            failures.c_str());
    } else if (exact == 0) {
        text = format("summary: no exact method was checked against the reference%s%s\n",
                      skipped.c_str(), failures.c_str());
    } else if (failures.empty()) {
        text = format("summary: every exact method that ran (%d) agrees with the reference%s\n",
                      exact, skipped.c_str());
    } else {
        text = format("summary: %d of %d exact methods %s with the reference%s%s\n", agreeing,
                      exact, agreeing == 1 ? "agrees" : "agree", failures.c_str(), skipped.c_str());
    }
    putchar('\n');
    fputs(text.c_str(), stdout);
    if (line != nullptr) {
        *line = text.substr(0, text.size() - 1);
    }
    return status;
}

}  // namespace compare

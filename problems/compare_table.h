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

inline std::vector<std::string> headerCells(bool showTimes) {
    std::vector<std::string> cells = {"method", "how", "answer", "reference", "work"};
    if (showTimes) {
        cells.push_back("time per call");
    }
    return cells;
}

// A row's cells as the table shows them: "-" for an empty one.
inline std::vector<std::string> rowCells(const Row& row, bool showTimes) {
    std::vector<std::string> line = {row.method, row.how, row.answer,
                                     row.verdict.empty() ? "-" : row.verdict,
                                     row.work.empty() ? "-" : row.work};
    if (showTimes) {
        line.push_back(row.time.empty() ? "-" : row.time);
    }
    return line;
}

inline void printRows(const std::vector<Row>& rows, bool showTimes) {
    std::vector<std::vector<std::string>> cells;
    cells.push_back(headerCells(showTimes));
    for (const Row& row : rows) {
        cells.push_back(rowCells(row, showTimes));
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

inline void addName(std::string& list, const std::string& name) {
    list += list.empty() ? name : ", " + name;
}

// The summary line, and the exit status it gives.
inline std::string summaryLine(const std::vector<Row>& rows, int& status) {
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
    status = !disagreed.empty()   ? DISAGREED
             : !crashed.empty()   ? CRASHED
             : !outOfTime.empty() ? OUT_OF_TIME
                                  : ALL_AGREE;
    if (!anyExact) {
        return "summary: every method here is a heuristic; its reference column says how far "
               "it is from the reference" +
               failures;
    }
    if (exact == 0) {
        return "summary: no exact method was checked against the reference" + skipped + failures;
    }
    if (failures.empty()) {
        return "summary: every exact method that ran (" + std::to_string(exact) +
               ") agrees with the reference" + skipped;
    }
    return "summary: " + std::to_string(agreeing) + " of " + std::to_string(exact) +
           " exact methods " + (agreeing == 1 ? "agrees" : "agree") + " with the reference" +
           failures + skipped;
}

// Prints the summary line after a blank line and returns the exit status.
inline int printSummary(const std::vector<Row>& rows) {
    int status = ALL_AGREE;
    std::string line = summaryLine(rows, status);
    printf("\n%s\n", line.c_str());
    return status;
}

}  // namespace compare

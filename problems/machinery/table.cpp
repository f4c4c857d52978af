// The table of methods and its summary (table.h).

#include "machinery/table.h"

#include <cstdio>

#include "machinery/status.h"
#include "machinery/words.h"

namespace compare {

namespace {

// Counts UTF-8 characters rather than bytes: a continuation byte has the form 10xxxxxx, so masking
// with 0xC0 leaves 0x80 and it is passed over. "é" is the bytes C3 A9: C3 counts, A9 does not,
// giving 1. Each code point counts as one column, so a double-width character or a combining mark
// would shift the cells after it.
size_t displayWidth(const std::string& text) {
    size_t width = 0;
    for (unsigned char ch : text) {
        if ((ch & 0xC0) != 0x80) {
            width++;
        }
    }
    return width;
}

// Pads by displayed width, which printf's own field width would not do, as it counts bytes. A text
// 3 wide in a column of 6 gets 5 spaces: 3 to fill the column and 2 as the gap. The last cell gets
// none, so lines have no padding at their end.
void printCell(const std::string& text, size_t width, bool last) {
    fputs(text.c_str(), stdout);
    if (!last) {
        for (size_t k = displayWidth(text); k < width + 2; k++) {
            putchar(' ');
        }
    }
}

// The order must match that of rowCells; both append the time last, under the same flag.
std::vector<std::string> headerCells(bool showTimes) {
    std::vector<std::string> cells = {"method", "how", "answer", "reference", "work"};
    if (showTimes) {
        cells.push_back("time per call");
    }
    return cells;
}

// A row's cells as the table shows them: "-" for an empty one.
std::vector<std::string> rowCells(const Row& row, bool showTimes) {
    // Only the first line of the verdict fits in a cell; printRows prints the rest below the
    // table.
    std::vector<std::string> line = {row.method, row.how, row.answer,
                                     row.verdict.empty() ? "-" : verdictCell(row.verdict),
                                     row.work.empty() ? "-" : row.work};
    if (showTimes) {
        line.push_back(row.time.empty() ? "-" : row.time);
    }
    return line;
}

// A CSV field: quoted when it holds a comma, a quote or a line end, its
// quotes doubled.
std::string csvField(const std::string& text) {
    // A field with none of these characters goes out unchanged. One such as a,"b" has its quotes
    // doubled and is then wrapped in a pair of its own: "a,""b""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char ch : text) {
        quoted += ch == '"' ? "\"\"" : std::string(1, ch);
    }
    return quoted + "\"";
}

// The word for the CSV's outcome column, given to heuristics as well as exact methods; NotRun
// takes the default case.
const char* outcomeWord(Row::Status status) {
    switch (status) {
        case Row::Agrees:
            return "agrees";
        case Row::Disagrees:
            return "misses";
        case Row::Unchecked:
            return "not checked";
        case Row::Crashed:
            return "crashed";
        case Row::OutOfTime:
            return "out of time";
        default:
            return "not run";
    }
}

// The methods of each outcome, as the summary names and counts them.
struct Outcomes {
    int exact = 0;  // exact methods that ran to an answer and were checked
    int agreeing = 0;
    int notRun = 0;
    int unchecked = 0;  // ran, but the reference was skipped
    // Set by any exact row, even one that was not run or not checked, so summaryLine can tell "no
    // exact method here" from "none was checked".
    bool anyExact = false;
    std::string disagreed;
    std::string crashed;
    std::string outOfTime;

    void add(const Row& row) {
        anyExact = anyExact || row.exact;
        // A heuristic adds 0, which keeps it out of the counters while its row still goes through
        // the same switch.
        int one = row.exact ? 1 : 0;
        switch (row.status) {
            case Row::NotRun:
                notRun += one;
                break;
            case Row::Unchecked:
                unchecked += one;
                break;
            case Row::Agrees:
                exact += one;
                agreeing += one;
                break;
            case Row::Disagrees:
                // A heuristic that misses the reference is no failure: it is neither counted nor
                // named, and leaves the exit status alone.
                if (row.exact) {
                    exact++;
                    addName(disagreed, row.method);
                }
                break;
            case Row::Crashed:
                // An exact method that crashed or ran out of time counts in exact but not in
                // agreeing: with two that agree and one that crashes, the summary says 2 of 3. The
                // name is added for a heuristic too, so its crash also reaches the summary and the
                // exit status.
                exact += one;
                addName(crashed, row.method);
                break;
            case Row::OutOfTime:
                exact += one;
                addName(outOfTime, row.method);
                break;
        }
    }

    // Counts exact methods only, as add leaves heuristics out of both numbers. Empty when there is
    // nothing to tell, so it can be appended to any sentence.
    std::string skipped() const {
        std::string text =
            notRun == 0 ? "" : " (" + std::to_string(notRun) + " not run on this instance)";
        if (unchecked > 0) {
            text +=
                " (" + std::to_string(unchecked) + " not checked: no reference on this instance)";
        }
        return text;
    }

    // Each part brings its own leading "; ", so the result can follow a sentence directly. An
    // empty result means that nothing failed, which summaryLine relies on.
    std::string failures() const {
        std::string text;
        if (!disagreed.empty()) {
            text += "; disagreed: " + disagreed;
        }
        if (!crashed.empty()) {
            text += "; crashed: " + crashed;
        }
        if (!outOfTime.empty()) {
            text += "; ran out of time: " + outOfTime;
        }
        return text;
    }

    int status() const {
        // The lists of names decide, not the counts, and the first that is not empty wins: one
        // wrong answer and one crash give DISAGREED. Methods not run or not checked leave
        // ALL_AGREE.
        return !disagreed.empty()   ? DISAGREED
               : !crashed.empty()   ? CRASHED
               : !outOfTime.empty() ? OUT_OF_TIME
                                    : ALL_AGREE;
    }
};

}  // namespace

// Needs two passes, since a column's width is known only once every line has been measured. Lines
// may differ in length: each is printed with the cells it has, and its own last cell is the one
// left unpadded.
void printColumns(const std::vector<std::vector<std::string>>& lines) {
    std::vector<size_t> widths;
    for (const std::vector<std::string>& line : lines) {
        // Grows to the longest line so far and never shrinks; new columns start at 0 and the
        // widths already found are kept.
        widths.resize(line.size() > widths.size() ? line.size() : widths.size(), 0);
        for (size_t k = 0; k < line.size(); k++) {
            widths[k] = displayWidth(line[k]) > widths[k] ? displayWidth(line[k]) : widths[k];
        }
    }
    for (const std::vector<std::string>& line : lines) {
        for (size_t k = 0; k < line.size(); k++) {
            printCell(line[k], widths[k], k + 1 == line.size());
        }
        putchar('\n');
    }
}

std::string csvRows(const std::vector<Row>& rows, bool showTimes) {
    // The cells built for each row must follow this order. Unlike the printed table, an empty cell
    // stays empty here instead of becoming "-".
    std::string text = std::string("method,how,kind,answer,verdict,outcome,work") +
                       (showTimes ? ",time per call" : "") + "\r\n";
    for (const Row& row : rows) {
        std::vector<std::string> cells = {row.method,
                                          row.how,
                                          row.exact ? "exact" : "heuristic",
                                          row.answer,
                                          verdictCell(row.verdict),
                                          outcomeWord(row.status),
                                          row.work};
        if (showTimes) {
            cells.push_back(row.time);
        }
        for (size_t k = 0; k < cells.size(); k++) {
            text += (k == 0 ? "" : ",") + csvField(cells[k]);
        }
        text += "\r\n";
    }
    return text;
}

void printRows(const std::vector<Row>& rows, bool showTimes) {
    std::vector<std::vector<std::string>> cells;
    cells.push_back(headerCells(showTimes));
    for (const Row& row : rows) {
        cells.push_back(rowCells(row, showTimes));
    }
    printColumns(cells);
    // A verdict of several lines shows its first in the table; what follows the first line end is
    // printed here, under the method's name and its row number from 1.
    for (size_t k = 0; k < rows.size(); k++) {
        size_t end = rows[k].verdict.find('\n');
        if (end != std::string::npos) {
            printf("\n%s (row %zu): %s\n", rows[k].method.c_str(), k + 1,
                   rows[k].verdict.substr(end + 1).c_str());
        }
    }
}

std::string verdictCell(const std::string& verdict) {
    // Without a line end, find gives npos and substr then returns the whole verdict.
    return verdict.substr(0, verdict.find('\n'));
}

std::string summaryLine(const std::vector<Row>& rows, int& status) {
    Outcomes outcomes;
    for (const Row& row : rows) {
        outcomes.add(row);
    }
    // Set before the first return, so the caller gets a status whichever sentence is chosen.
    status = outcomes.status();
    std::string failures = outcomes.failures();
    // The failures are still appended, because a heuristic can crash or run out of time.
    if (!outcomes.anyExact) {
        return "summary: every method here is a heuristic; its reference column says how far "
               "it is from the reference" +
               failures;
    }
    // Here exact methods exist, but each was either not run or not checked.
    if (outcomes.exact == 0) {
        return "summary: no exact method was checked against the reference" + outcomes.skipped() +
               failures;
    }
    // With no failures, every method counted in exact also agreed, since each other way into exact
    // adds a name to one of the lists. One number is therefore enough.
    if (failures.empty()) {
        return "summary: every exact method that ran (" + std::to_string(outcomes.exact) +
               ") agrees with the reference" + outcomes.skipped();
    }
    // Also reached when only a heuristic failed; the sentence can then say 2 of 2 and still name a
    // crash. The verb follows the number agreeing: "1 of 3 exact methods agrees".
    return "summary: " + std::to_string(outcomes.agreeing) + " of " +
           std::to_string(outcomes.exact) + " exact methods " +
           (outcomes.agreeing == 1 ? "agrees" : "agree") + " with the reference" + failures +
           outcomes.skipped();
}

}  // namespace compare

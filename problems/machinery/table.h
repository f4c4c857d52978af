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

#include <string>
#include <vector>

namespace compare {

struct Row {
    enum Status { NotRun, Agrees, Disagrees, Unchecked, Crashed, OutOfTime } status = NotRun;
    std::string method;
    std::string how;
    std::string answer;
    std::string verdict;
    std::string work;
    std::string time;
    bool exact = true;
    // The time per call (-1: not timed) and its spread (relative, the
    // half-range of the middle half of the timed batches; -1 for a run
    // timed by itself).
    double seconds = -1;
    double spread = -1;
};

// Lines of cells padded into columns (each as wide as its widest cell,
// counting UTF-8 characters, two spaces apart), on standard output.
void printColumns(const std::vector<std::vector<std::string>>& lines);

// The header and the rows, padded into columns, on standard output; then
// the details of each row whose verdict has any (verdictCell).
void printRows(const std::vector<Row>& rows, bool showTimes);

// A verdict's first line, which its cell, its CSV field and the document
// show. The lines after it are its details (how far, byte by byte), shown
// under the table with the row's method and number in front.
std::string verdictCell(const std::string& verdict);

// The rows as CSV (a header line, then a line a row: the method, how, its
// kind, the answer, the verdict, the outcome, the work and, with times,
// the time per call), for a grading sheet.
std::string csvRows(const std::vector<Row>& rows, bool showTimes);

// The summary line, and the exit status it gives.
std::string summaryLine(const std::vector<Row>& rows, int& status);

}  // namespace compare

// Checks the report of op_timing, whose figures depend on the speed of the
// machine: exactly two lines, the addition average and then the
// multiplication average, each in seconds with five decimals, a space and
// "s". Each average must be at least 0.01 s: no machine runs a loop of 10^9
// real steps faster, so a smaller figure means the loop was optimised away.
// Usage: op_timing_report <captured stdout>
// Prints every property that fails and exits 1 if any does.

#include <cctype>
#include <cstdlib>
#include <string>

#include "report_check.h"

using testsupport::check;

namespace {

// The line is label, then a figure of the form digits '.' five digits, then
// " s"; the figure must be at least 0.01.
void checkAverage(const std::string& line, const std::string& label, const std::string& what) {
    const std::string unit = " s";
    bool framed = line.size() > label.size() + unit.size() &&
                  line.compare(0, label.size(), label) == 0 &&
                  line.compare(line.size() - unit.size(), unit.size(), unit) == 0;
    check(framed, "the " + what + " line is \"" + label + "\", a figure and \" s\"");
    if (!framed) {
        return;
    }
    const std::string figure = line.substr(label.size(), line.size() - label.size() - unit.size());
    size_t point = figure.find('.');
    bool digitsOnly = point != std::string::npos && point > 0 && figure.size() - point - 1 == 5;
    for (size_t k = 0; digitsOnly && k < figure.size(); k++) {
        digitsOnly = k == point || std::isdigit(static_cast<unsigned char>(figure[k])) != 0;
    }
    check(digitsOnly, "the " + what + " average \"" + figure + "\" has five decimals");
    if (digitsOnly) {
        check(std::strtod(figure.c_str(), nullptr) >= 0.01,
              "the " + what + " average " + figure + " s is at least 0.01 s");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string report = testsupport::readReport(argc, argv);

    size_t firstEnd = report.find('\n');
    size_t secondEnd =
        firstEnd == std::string::npos ? std::string::npos : report.find('\n', firstEnd + 1);
    bool twoLines = secondEnd != std::string::npos && secondEnd + 1 == report.size();
    check(twoLines, "the report is exactly two lines, each ending with a newline");
    if (!twoLines) {
        return 1;
    }
    const std::string first = report.substr(0, firstEnd);
    const std::string second = report.substr(firstEnd + 1, secondEnd - firstEnd - 1);
    checkAverage(first, "加法操作平均耗时: ", "addition");
    checkAverage(second, "乘法操作平均耗时: ", "multiplication");
    return testsupport::reportVerdict();
}

// Checks the report of op_timing, whose figures depend on the speed of the
// machine: exactly two lines, the addition average and then the
// multiplication average, each in seconds with five decimals, a space and
// "s". The figures must be averages of ten timed runs in seconds:
// - each is at least 0.01 s (no machine runs a loop of 10^9 real steps
//   faster, so a smaller figure means the loop was optimised away) and at
//   most 5 s (a few seconds per 10^9 steps: more means another unit or a sum
//   rather than an average);
// - ten times their sum, the time of the twenty timed runs, is within a
//   factor of two of the processor time the run of the program really used,
//   which the golden check measures around that run and writes to the file
//   cpu_seconds beside the captured report.
// Usage: op_timing_report <captured stdout>
// Prints every property that fails and exits 1 if any does.

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "report_check.h"

using testsupport::check;

namespace {

// The line is label, then a figure of the form digits '.' five digits, then
// " s"; the figure must lie between 0.01 and 5 seconds. Returns the figure,
// or -1 when the line has another form.
double checkAverage(const std::string& line, const std::string& label, const std::string& what) {
    const std::string unit = " s";
    bool framed = line.size() > label.size() + unit.size() &&
                  line.compare(0, label.size(), label) == 0 &&
                  line.compare(line.size() - unit.size(), unit.size(), unit) == 0;
    check(framed, "the " + what + " line is \"" + label + "\", a figure and \" s\"");
    if (!framed) {
        return -1;
    }
    const std::string figure = line.substr(label.size(), line.size() - label.size() - unit.size());
    size_t point = figure.find('.');
    bool digitsOnly = point != std::string::npos && point > 0 && figure.size() - point - 1 == 5;
    for (size_t k = 0; digitsOnly && k < figure.size(); k++) {
        digitsOnly = k == point || std::isdigit(static_cast<unsigned char>(figure[k])) != 0;
    }
    check(digitsOnly, "the " + what + " average \"" + figure + "\" has five decimals");
    if (!digitsOnly) {
        return -1;
    }
    const double seconds = std::strtod(figure.c_str(), nullptr);
    check(seconds >= 0.01, "the " + what + " average " + figure + " s is at least 0.01 s");
    check(seconds <= 5.0,
          "the " + what + " average " + figure + " s is at most 5 s, a few seconds per 10^9 steps");
    return seconds;
}

// The processor time of the program's run, in seconds, from the file
// cpu_seconds in the folder of the captured report; -1 when it is missing.
double measuredSeconds(const std::string& reportPath) {
    const size_t slash = reportPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : reportPath.substr(0, slash);
    std::ifstream file(folder + "/cpu_seconds");
    double seconds = -1;
    if (!(file >> seconds)) {
        return -1;
    }
    return seconds;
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
    const double addition = checkAverage(first, "加法操作平均耗时: ", "addition");
    const double multiplication = checkAverage(second, "乘法操作平均耗时: ", "multiplication");

    const double measured = measuredSeconds(argv[1]);
    check(measured >= 0, "the processor time of the run is given in cpu_seconds beside the report");
    if (addition >= 0 && multiplication >= 0 && measured >= 0) {
        const double timed = 10 * (addition + multiplication);
        check(timed >= measured / 2 && timed <= measured * 2,
              "ten times the sum of the averages, " + std::to_string(timed) +
                  " s, is within a factor of two of the processor time the run used, " +
                  std::to_string(measured) + " s");
    }
    return testsupport::reportVerdict();
}

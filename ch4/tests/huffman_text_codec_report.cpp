// Checks the report of huffman_text_codec on its built-in text, "hello huffman
// coding", by the properties that hold whatever order the sort leaves equal
// weights in; the individual codes depend on that order, so no exact report
// can be expected.  Usage: huffman_text_codec_report <captured stdout>
// Prints every property that fails and exits 1 if any does.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report_check.h"

using testsupport::check;

namespace {

bool isBitString(const std::string& text) {
    return !text.empty() && text.find_first_not_of("01") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string report = testsupport::readReport(argc, argv);

    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(report);
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    check(lines.size() == 19, "the report has 19 lines");
    check(!report.empty() && report.back() == '\n', "the last line ends with a newline");
    if (lines.size() != 19) {
        return 1;
    }

    const std::string text = "hello huffman coding";
    std::map<char, int> weight;
    for (char byte : text) {
        weight[byte]++;
    }

    check(lines[0] == "Huffman Codes:", "line 1 is \"Huffman Codes:\"");
    std::map<char, std::string> code;
    std::vector<std::string> order;
    for (size_t i = 1; i <= 14; i++) {
        const std::string& entry = lines[i];
        bool wellFormed =
            entry.size() >= 4 && entry.compare(1, 2, ": ") == 0 && isBitString(entry.substr(3));
        check(wellFormed, "line " + std::to_string(i + 1) + " is a byte, \": \" and a code");
        if (!wellFormed) {
            continue;
        }
        check(code.count(entry[0]) == 0, "each byte has one code line");
        code[entry[0]] = entry.substr(3);
        order.push_back(entry.substr(3));
    }
    check(code.size() == weight.size(), "every distinct byte of the text has a code line");
    for (const auto& [byte, count] : weight) {
        check(code.count(byte) == 1, std::string("byte '") + byte + "' has a code line");
    }
    for (size_t i = 1; i < order.size(); i++) {
        check(order[i - 1] < order[i], "code lines are in ascending order of the codes");
    }
    for (const std::string& a : order) {
        for (const std::string& b : order) {
            check(&a == &b || b.compare(0, a.size(), a) != 0, "the codes are prefix-free");
        }
    }

    // The ten subtrees of weight 2 hang at fixed prefixes: under each, either
    // one byte of weight 2 or the two codes of a pair of bytes of weight 1.
    const std::set<std::string> prefixes = {"000", "001",  "010",  "011",  "100",
                                            "101", "1100", "1101", "1110", "1111"};
    for (const std::string& prefix : prefixes) {
        std::set<std::string> under;
        for (const auto& [byte, bits] : code) {
            if (bits.compare(0, prefix.size(), prefix) == 0) {
                under.insert(bits);
                check(weight[byte] == (bits == prefix ? 2 : 1),
                      "the code of '" + std::string(1, byte) + "' fits its weight");
            }
        }
        check(under == std::set<std::string>{prefix} ||
                  under == std::set<std::string>{prefix + "0", prefix + "1"},
              "the subtree at " + prefix + " is one byte of weight 2 or a pair of weight 1");
    }
    for (const auto& [byte, bits] : code) {
        bool placed = false;
        for (const std::string& prefix : prefixes) {
            placed = placed || bits.compare(0, prefix.size(), prefix) == 0;
        }
        check(placed, "the code of '" + std::string(1, byte) + "' lies under a weight-2 subtree");
    }

    check(lines[15].empty(), "line 16 is empty");
    std::string encoded;
    for (char byte : text) {
        encoded += code[byte];
    }
    check(encoded.size() == 76, "the codes of the text add up to 76 bits");
    check(lines[16] == "Encoded Text: " + encoded,
          "line 17 is \"Encoded Text: \" and the concatenated codes of the text");
    check(lines[17].empty(), "line 18 is empty");
    check(lines[18] == "Decoded Text: " + text, "line 19 is \"Decoded Text: \" and the text");
    return testsupport::reportVerdict();
}

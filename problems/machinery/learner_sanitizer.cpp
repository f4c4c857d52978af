// What the sanitizers' report says (learner_sanitizer.h).

#include "machinery/learner_sanitizer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "machinery/commands.h"
#include "machinery/words.h"

namespace compare {

namespace learner_sanitizer {

// Turns the raw text the sanitizers leave after a run into the short phrase shown in the learner's
// row. sanitizerText finds the first line that carries an error and hands the lines, with that
// line's index, to addressReport or undefinedReport. Both name the fault in the row's words and
// add the source line, which innermostLine gets by running addr2line on the frame offsets that
// frameOffsets reads from the stack. The functions share no state and pass everything as
// arguments; an empty string stands for "not found" along the way, so a missing line just drops
// the place from the phrase.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// text cut where part starts, if it is there.
void cutAt(std::string& text, const std::string& part) {
    size_t at = text.find(part);
    if (at != std::string::npos) {
        text.resize(at);
    }
}

std::string baseName(const std::string& path) {
    // With no slash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
    return path.substr(path.rfind('/') + 1);
}

// The text between the first quote after from and the next, "" when none.
std::string quoted(const std::string& text, const std::string& from) {
    // The text starts right after from, so a caller ends from with the opening quote itself, as in
    // "global variable '".
    size_t at = text.find(from);
    if (at == std::string::npos) {
        return "";
    }
    at += from.size();
    size_t end = text.find('\'', at);
    return end == std::string::npos ? "" : text.substr(at, end - at);
}

// The offsets of the frames of module in the stack whose lines start at
// first, in order, innermost first: "#0 0x55d3c1a9b9b7  (/path/prog+0x59b7)".
std::vector<std::string> frameOffsets(const std::vector<std::string>& lines, size_t first,
                                      const std::string& module) {
    std::vector<std::string> offsets;
    for (size_t k = first; k < lines.size(); k++) {
        const std::string& line = lines[k];
        size_t hash = line.find_first_not_of(' ');
        // The stack ends at the first line whose first character other than a space is not '#', so
        // the frames of a later stack in the same report (where a block was allocated, say) are
        // not mixed in.
        if (hash == std::string::npos || line[hash] != '#') {
            break;
        }
        size_t open = line.find('(');
        // A frame may hold other parentheses before its module's, such as those of a function's
        // signature; the first pair with "+0x" inside is taken and the rest of the line is left.
        while (open != std::string::npos) {
            size_t close = line.find(')', open);
            std::string inside = line.substr(
                open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            size_t plus = inside.rfind("+0x");
            if (plus != std::string::npos) {
                // A program whose file was replaced as it started is named
                // so in the system's list of its mappings.
                std::string name = inside.substr(0, plus);
                const std::string deleted = " (deleted)";
                // The size test comes first because the subtraction in the compare is unsigned and
                // would wrap for a name shorter than the suffix.
                if (name.size() > deleted.size() &&
                    name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0) {
                    name.resize(name.size() - deleted.size());
                }
                // Only the base names are compared, so the module matches even where the report
                // spells its folder differently. For "/path/prog+0x59b7" the offset kept is
                // "0x59b7", without the plus, as addr2line takes it.
                if (baseName(name) == baseName(module)) {
                    offsets.push_back(inside.substr(plus + 1));
                }
                break;
            }
            open = line.find('(', open + 1);
        }
    }
    return offsets;
}

// The line, in the learner's file, of the innermost of the frames (their
// offsets in the program), inlined calls included; "" when none is there.
std::string innermostLine(const LearnerProgram& program, const std::vector<std::string>& offsets) {
    // Given no address, addr2line reads them from its standard input, so it must not be started
    // without one.
    if (offsets.empty()) {
        return "";
    }
    Command lookup;
    // -i adds the calls an address is inlined into, and -p keeps each place on one line, which the
    // parsing below relies on. The offsets go in innermost first, so the output comes in that
    // order too.
    lookup.words = {"addr2line", "-a", "-i", "-p", "-e", program.sanitized};
    lookup.words.insert(lookup.words.end(), offsets.begin(), offsets.end());
    runCommands({&lookup}, 1);
    if (lookup.status != 0) {
        return "";
    }
    // "0x...: FILE:LINE", then " (inlined by) FILE:LINE" for each call it
    // is inlined into; a line may end in " (discriminator N)".
    for (std::string line : piecesOf(lookup.output, '\n')) {
        const std::string inlined = " (inlined by) ";
        if (startsWith(line, inlined)) {
            line = line.substr(inlined.size());
        } else if (startsWith(line, "0x") && contains(line, ": ")) {
            line = line.substr(line.find(": ") + 2);
        }
        // Cut before the last colon is looked for: otherwise "FILE:12 (discriminator 3)" would
        // give "12 (discriminator 3)" as its line number.
        cutAt(line, " (discriminator");
        size_t colon = line.rfind(':');
        // Places in other files, such as a library header the learner's code called into, are
        // passed over until the first one in the learner's own file. The whole path must equal
        // program.absolute.
        if (colon != std::string::npos && line.substr(0, colon) == program.absolute) {
            std::string number = line.substr(colon + 1);
            // addr2line writes 0 or ? where it knows the file but not the line; the search then
            // goes on to the next place outward.
            if (!number.empty() && number != "0" && number != "?") {
                return number;
            }
        }
    }
    return "";
}

std::string place(const LearnerProgram& program, const std::string& line) {
    return line.empty() ? "" : " (" + baseName(program.path) + ":" + line + ")";
}

// "a" or "an" before a type's name.
std::string article(const std::string& type) {
    return (!type.empty() && std::string("aeiou").find(type[0]) != std::string::npos ? "an "
                                                                                     : "a ") +
           type;
}

// UBSan's message, in the row's words.
std::string undefinedText(const std::string& message) {
    const std::string overflow = "signed integer overflow: ";
    // Ends with the opening quote, so that it serves both to find where the operation stops and,
    // in quoted, where the type's name starts. "signed integer overflow: 2147483647 + 1 cannot be
    // represented in type 'int'" becomes "signed overflow: 2147483647 + 1 does not fit an int".
    const std::string unfit = " cannot be represented in type '";
    if (startsWith(message, overflow) && contains(message, unfit)) {
        size_t at = message.find(unfit);
        std::string operation = message.substr(overflow.size(), at - overflow.size());
        return "signed overflow: " + operation + " does not fit " + article(quoted(message, unfit));
    }
    const std::string negation = "negation of ";
    // The parentheses keep the sign of the operand apart from the negation: -2147483648 gives
    // "-(-2147483648) does not fit an int".
    if (startsWith(message, negation) && contains(message, unfit)) {
        size_t at = message.find(unfit);
        return "signed overflow: -(" + message.substr(negation.size(), at - negation.size()) +
               ") does not fit " + article(quoted(message, unfit));
    }
    const std::string division = "division of ";
    // The one quotient that overflows is the smallest value by -1: "-2147483648 by -1" is
    // rewritten as "-2147483648 / -1".
    if (startsWith(message, division) && contains(message, unfit)) {
        size_t at = message.find(unfit);
        std::string operation = message.substr(division.size(), at - division.size());
        size_t by = operation.find(" by ");
        if (by != std::string::npos) {
            operation.replace(by, 4, " / ");
        }
        return "signed overflow: " + operation + " does not fit " + article(quoted(message, unfit));
    }
    if (startsWith(message, "division by zero") || startsWith(message, "integer divide by zero")) {
        return "division by zero";
    }
    const std::string exponent = "shift exponent ";
    // "shift exponent 40 is too large for 32-bit type 'int'" gives the amount 40 and, cut at the
    // hyphen, the bits 32: "by 40, and an int has 32 bits".
    if (startsWith(message, exponent)) {
        std::string amount = message.substr(exponent.size());
        cutAt(amount, " ");
        if (contains(message, " is negative")) {
            return "shift out of range: by " + amount + ", a negative amount";
        }
        const std::string large = " is too large for ";
        if (contains(message, large)) {
            std::string bits = message.substr(message.find(large) + large.size());
            cutAt(bits, "-");
            return "shift out of range: by " + amount + ", and " +
                   article(quoted(message, "type '")) + " has " + bits + " bits";
        }
    }
    const std::string left = "left shift of ";
    if (startsWith(message, left)) {
        if (startsWith(message, left + "negative value ")) {
            // 15 is the length of "negative value " with its space, so what is left is the value
            // alone.
            return "shift out of range: a left shift of the negative value " +
                   message.substr(left.size() + 15);
        }
        size_t by = message.find(" by ");
        size_t places = message.find(" places");
        // The 4 below skips " by ": "left shift of 1073741824 by 2 places ..." becomes "1073741824
        // << 2 does not fit an int".
        if (by != std::string::npos && places != std::string::npos && contains(message, unfit)) {
            return "shift out of range: " + message.substr(left.size(), by - left.size()) + " << " +
                   message.substr(by + 4, places - by - 4) + " does not fit " +
                   article(quoted(message, unfit));
        }
    }
    // An empty vector's storage is a null pointer: its first element's
    // place is one.
    for (const char* use :
         {"load of null pointer", "store to null pointer", "reference binding to null pointer",
          "member access within null pointer"}) {
        if (startsWith(message, use)) {
            return std::string(startsWith(message, "load")    ? "reads"
                               : startsWith(message, "store") ? "writes"
                                                              : "takes an element") +
                   " through a null pointer, such as an empty vector's storage";
        }
    }
    // A message of no kind known above is kept in UBSan's own words rather than lost.
    return "runtime error: " + message;
}

// UBSan's report: "FILE:LINE:COLUMN: runtime error: MESSAGE", then the
// stack.
std::string undefinedReport(const LearnerProgram& program, const std::vector<std::string>& lines,
                            size_t first) {
    const std::string error = ": runtime error: ";
    const std::string& head = lines[first];
    // The caller picked this line because it contains the same error text, so at is always found.
    size_t at = head.find(error);
    std::string where = head.substr(0, at);
    std::string line;
    // FILE:LINE:COLUMN, the file the learner's when it is.
    size_t column = where.rfind(':');
    size_t row = column == std::string::npos ? std::string::npos : where.rfind(':', column - 1);
    if (row != std::string::npos && where.substr(0, row) == program.absolute) {
        line = where.substr(row + 1, column - row - 1);
    } else {
        line = innermostLine(program, frameOffsets(lines, first + 1, program.sanitized));
    }
    return undefinedText(head.substr(at + error.size())) + place(program, line);
}

// Where an overflowing address lies, from the lines of the report: the
// argument's name when the driver named one.
std::string overflowed(const LearnerProgram& program, const std::string& kind,
                       const std::string& text, const std::vector<std::string>& argument) {
    // With parameters {"grid"}, the words "argument", "0", "2" give "grid[2]", and a negative
    // element gives "grid" alone. A position beyond the parameters falls through to the wording by
    // kind.
    if (argument.size() == 3 && argument[0] == "argument") {
        size_t position = strtoul(argument[1].c_str(), nullptr, 10);
        long element = strtol(argument[2].c_str(), nullptr, 10);
        if (position < program.parameters.size()) {
            return program.parameters[position] +
                   (element >= 0 ? "[" + std::to_string(element) + "]" : "");
        }
    }
    if (startsWith(kind, "stack-") || startsWith(kind, "dynamic-stack-")) {
        return "a local array";
    }
    if (startsWith(kind, "global-")) {
        std::string name = quoted(text, "global variable '");
        return name.empty() ? "a global array" : "the global array " + name;
    }
    if (kind == "container-overflow") {
        return "a vector it made";
    }
    return "a block it allocated";
}

// AddressSanitizer's report, from its first line on.
std::string addressReport(const LearnerProgram& program, const std::vector<std::string>& lines,
                          size_t first, const std::vector<std::string>& argument,
                          const std::string& memory) {
    const std::string error = "ERROR: AddressSanitizer: ";
    std::string head = lines[first].substr(lines[first].find(error) + error.size());
    std::string kind = head.substr(0, head.find(' '));
    // Some of these reports open with a phrase rather than a one-word kind, so the whole head is
    // tested too. The caller's memory text is returned unchanged: learnerOutcome recognises its
    // start and does not count the run as a sanitizer's fault.
    if (kind == "out-of-memory" || kind == "allocation-size-too-big" ||
        kind == "rss-limit-exceeded" || startsWith(head, "out of memory") ||
        startsWith(head, "requested allocation size")) {
        return memory;
    }
    std::string text;
    // The rest of the report as one text, since the lines that say where the address lies come
    // after the stack.
    for (size_t k = first + 1; k < lines.size(); k++) {
        text += lines[k] + '\n';
    }
    // The access, then its stack.
    std::string verb;
    size_t stack = first + 1;
    // The access is looked for in the three lines after the head only; its stack starts on the
    // line below it. verb stays empty for faults that are no read or write, such as a double free.
    for (size_t k = first + 1; k < lines.size() && k < first + 4; k++) {
        if (startsWith(lines[k], "READ of size") || startsWith(lines[k], "WRITE of size")) {
            verb = startsWith(lines[k], "READ") ? "reads" : "writes";
            stack = k + 1;
            break;
        }
    }
    std::string line = innermostLine(program, frameOffsets(lines, stack, program.sanitized));
    bool overflow = contains(kind, "overflow") || contains(kind, "underflow");
    if (!verb.empty() && overflow) {
        // A heap-buffer-overflow may also be an access before the block, which only the
        // description of the address tells; the phrases cover the different wordings of the
        // runtime.
        bool before = contains(kind, "underflow") || contains(text, "bytes to the left of") ||
                      contains(text, "bytes before") || contains(text, "underflows this variable");
        return verb + (before ? " before the start of " : " past the end of ") +
               overflowed(program, kind, text, argument) + place(program, line);
    }
    if (!verb.empty() && kind == "heap-use-after-free") {
        return verb + " a block after freeing it" + place(program, line);
    }
    if (!verb.empty() && (kind == "stack-use-after-return" || kind == "stack-use-after-scope")) {
        return verb + " a local variable after its scope ended" + place(program, line);
    }
    if (line.empty()) {
        line = innermostLine(program, frameOffsets(lines, first + 1, program.sanitized));
    }
    // The first line, without its addresses.
    size_t cut = std::min({head.find(" on "), head.find(" at "), head.find(" 0x")});
    return "AddressSanitizer: " + head.substr(0, cut) + place(program, line);
}

}  // namespace learner_sanitizer

std::string sanitizerText(const LearnerProgram& program, const std::string& report,
                          const std::vector<std::string>& argument, const std::string& memory) {
    using namespace learner_sanitizer;
    std::vector<std::string> lines = piecesOf(report, '\n');
    // The first error line decides, so a later report in the same text does not change the row.
    for (size_t k = 0; k < lines.size(); k++) {
        if (contains(lines[k], "ERROR: AddressSanitizer: ")) {
            return addressReport(program, lines, k, argument, memory);
        }
        if (contains(lines[k], ": runtime error: ")) {
            return undefinedReport(program, lines, k);
        }
    }
    // Another line of the runtime's own: the first, without its process id.
    for (std::string line : lines) {
        // "==1234==text" is cut after its second "==", leaving "text".
        if (startsWith(line, "==") && line.find("==", 2) != std::string::npos) {
            line = line.substr(line.find("==", 2) + 2);
        }
        // A line of nothing but spaces and '=', such as a separator, has no text and is skipped.
        size_t text = line.find_first_not_of(" =");
        if (text != std::string::npos) {
            return "stopped by the sanitizer: " + line.substr(text);
        }
    }
    // An empty result tells endedText that the report explains nothing, and it goes on to the
    // exception, the crash or the exit status.
    return "";
}

}  // namespace compare

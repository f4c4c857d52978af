// Checks the loops that op_timing times, in its compiled code: no output can
// tell a loop that does its work from one the optimiser emptied, folded or
// turned into a cheaper operation, so the program's binary is disassembled
// (objdump, AT&T syntax, x86-64) and read.
//
// The timed code is what main runs between one call of clock() and the
// next: a loop there (a conditional jump back to an address after the
// clock() call) or the loop of a function of the program that it calls.
// Every timed loop must be one of two kinds, and the additions must all come
// before the multiplications, at least one of each:
// - an addition loop: a 64-bit add (or inc, or lea) of the accumulator
//   whose result, through registers and stores, is what the same add reads
//   at the next step; the loop counter (what the loop's own jump or a
//   comparison tests) does not count;
// - a multiplication loop: a 64-bit multiply whose factor is a register or
//   memory, not an immediate the optimiser knew, and whose product, the
//   same way, is what the multiply reads at the next step.
//
// Usage: op_timing_loops <objdump> <op_timing binary>
// Prints what it found and exits 1 when a property fails, 2 when the
// binary cannot be disassembled.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Instruction {
    unsigned long address = 0;
    std::string mnemonic;
    std::vector<std::string> operands;
    std::string target;  // for a jump or a call: the symbol of its target
    unsigned long targetAddress = 0;
    std::string text;  // the line as objdump printed it, for the messages
};

using Code = std::vector<Instruction>;

std::string trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The operands of "src,dst", split at the commas outside parentheses.
std::vector<std::string> splitOperands(const std::string& text) {
    std::vector<std::string> operands;
    std::string current;
    int depth = 0;
    for (char ch : text) {
        if (ch == '(') {
            depth++;
        } else if (ch == ')') {
            depth--;
        }
        if (ch == ',' && depth == 0) {
            operands.push_back(trim(current));
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!trim(current).empty()) {
        operands.push_back(trim(current));
    }
    return operands;
}

bool isHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// One line of objdump's listing, "  1090:\tadd    $0x1,%rdx", parsed; false
// for a line that holds no instruction.
bool parseInstruction(const std::string& line, Instruction& instruction) {
    const size_t colon = line.find(":\t");
    if (colon == std::string::npos || !isHex(trim(line.substr(0, colon)))) {
        return false;
    }
    instruction.address = std::stoul(trim(line.substr(0, colon)), nullptr, 16);
    instruction.text = trim(line);
    std::string rest = line.substr(colon + 2);
    size_t comment = rest.find('#');
    if (comment != std::string::npos) {
        rest = rest.substr(0, comment);
    }
    // Prefixes that change nothing the check looks at.
    static const std::set<std::string> prefixes = {"cs",   "ds",      "es",     "ss",    "rep",
                                                   "repz", "repe",    "repnz",  "repne", "lock",
                                                   "bnd",  "notrack", "data16", "addr32"};
    rest = trim(rest);
    std::string mnemonic;
    while (true) {
        size_t space = rest.find_first_of(" \t");
        mnemonic = rest.substr(0, space);
        rest = space == std::string::npos ? "" : trim(rest.substr(space));
        if (prefixes.count(mnemonic) == 0 || rest.empty()) {
            break;
        }
    }
    if (mnemonic.empty()) {
        return false;
    }
    instruction.mnemonic = mnemonic;
    // A direct jump or call: "1090 <main+0x30>".
    const size_t open = rest.find(" <");
    if ((mnemonic[0] == 'j' || startsWith(mnemonic, "call")) && open != std::string::npos &&
        isHex(rest.substr(0, open)) && rest.back() == '>') {
        instruction.targetAddress = std::stoul(rest.substr(0, open), nullptr, 16);
        instruction.target = rest.substr(open + 2, rest.size() - open - 3);
        return true;
    }
    instruction.operands = splitOperands(rest);
    return true;
}

// Every function of the binary, by its demangled name.
std::map<std::string, Code> disassemble(const std::string& objdump, const std::string& binary) {
    const std::string command = "'" + objdump + "' -d -w -C --no-show-raw-insn '" + binary + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        std::fprintf(stderr, "op_timing_loops: cannot run %s\n", command.c_str());
        std::exit(2);
    }
    std::map<std::string, Code> functions;
    Code* current = nullptr;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        // A function begins with "0000000000001060 <main>:".
        const size_t open = line.find(" <");
        Instruction instruction;
        if (open != std::string::npos && isHex(line.substr(0, open)) && line.size() > open + 4 &&
            line.compare(line.size() - 2, 2, ">:") == 0) {
            current = &functions[line.substr(open + 2, line.size() - open - 4)];
        } else if (current != nullptr && parseInstruction(line, instruction)) {
            current->push_back(instruction);
        }
    }
    if (pclose(pipe) != 0 || functions.count("main") == 0) {
        std::fprintf(stderr, "op_timing_loops: %s did not list the function main\n",
                     command.c_str());
        std::exit(2);
    }
    return functions;
}

// Where a value can live: a register (every width of it named by its
// 64-bit name) or a memory operand, as written; "" for an immediate.
std::string location(const std::string& operand) {
    if (operand.empty() || operand[0] == '$') {
        return "";
    }
    if (operand[0] != '%') {
        return operand;
    }
    static const std::map<std::string, std::string> legacy = {
        {"eax", "rax"}, {"ax", "rax"},  {"al", "rax"},  {"ah", "rax"},  {"ebx", "rbx"},
        {"bx", "rbx"},  {"bl", "rbx"},  {"bh", "rbx"},  {"ecx", "rcx"}, {"cx", "rcx"},
        {"cl", "rcx"},  {"ch", "rcx"},  {"edx", "rdx"}, {"dx", "rdx"},  {"dl", "rdx"},
        {"dh", "rdx"},  {"esi", "rsi"}, {"si", "rsi"},  {"sil", "rsi"}, {"edi", "rdi"},
        {"di", "rdi"},  {"dil", "rdi"}, {"ebp", "rbp"}, {"bp", "rbp"},  {"bpl", "rbp"},
        {"esp", "rsp"}, {"sp", "rsp"},  {"spl", "rsp"},
    };
    std::string name = operand.substr(1);
    auto found = legacy.find(name);
    if (found != legacy.end()) {
        return "%" + found->second;
    }
    // r8 to r15, and their parts r8d, r8w, r8b.
    if (name.size() > 1 && name[0] == 'r' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const size_t digits = name.find_first_not_of("0123456789", 1);
        return "%" + name.substr(0, digits);
    }
    return operand;
}

bool is64BitRegister(const std::string& operand) {
    return operand.size() > 2 && operand[0] == '%' && operand[1] == 'r' &&
           location(operand) == operand;
}

// Whether the instruction works on 64 bits: a 64-bit register operand or
// the q suffix.
bool is64Bit(const Instruction& instruction) {
    for (const std::string& operand : instruction.operands) {
        if (is64BitRegister(operand)) {
            return true;
        }
    }
    return instruction.mnemonic.size() > 1 && instruction.mnemonic.back() == 'q';
}

bool isComparison(const Instruction& instruction) {
    return startsWith(instruction.mnemonic, "cmp") || startsWith(instruction.mnemonic, "test");
}

bool isConditionalJump(const Instruction& instruction) {
    return instruction.mnemonic[0] == 'j' && !startsWith(instruction.mnemonic, "jmp");
}

// The locations an instruction writes.
std::set<std::string> written(const Instruction& instruction) {
    const std::string& m = instruction.mnemonic;
    if (m[0] == 'j' || isComparison(instruction) || startsWith(m, "nop") || startsWith(m, "push") ||
        startsWith(m, "bt") || startsWith(m, "ucomis") || startsWith(m, "comis") ||
        startsWith(m, "ret")) {
        return {};
    }
    if (startsWith(m, "call")) {  // the registers a call may change
        return {"%rax", "%rcx", "%rdx", "%rsi", "%rdi", "%r8", "%r9", "%r10", "%r11"};
    }
    if (m == "cltq" || m == "cdqe") {
        return {"%rax"};
    }
    if (m == "cqto" || m == "cqo" || m == "cltd" || m == "cdq") {
        return {"%rdx"};
    }
    const bool wide = startsWith(m, "mul") || startsWith(m, "imul") || startsWith(m, "div") ||
                      startsWith(m, "idiv");
    if (wide && instruction.operands.size() == 1) {
        return {"%rax", "%rdx"};
    }
    std::set<std::string> locations;
    if (startsWith(m, "xchg") && instruction.operands.size() == 2) {
        locations.insert(location(instruction.operands[0]));
    }
    if (!instruction.operands.empty()) {
        locations.insert(location(instruction.operands.back()));
    }
    locations.erase("");
    return locations;
}

bool isCopy(const Instruction& instruction) {
    return (instruction.mnemonic == "mov" || instruction.mnemonic == "movq") &&
           instruction.operands.size() == 2;
}

// Follows the value that body[at] leaves in result once round the loop:
// through copies into registers and memory, until something else overwrites
// it. True when it comes back to body[at] in result, the operand the
// instruction reads again at the next step, and no comparison and not the
// loop's own jump tests it on the way (as they would a loop counter).
bool carriedToTheNextStep(const Code& body, size_t at, const std::string& result) {
    std::set<std::string> live = {result};
    // The instruction whose flags the loop's jump tests: the last one before
    // it that sets flags.
    size_t flagSetter = body.size();
    for (size_t k = body.size() - 1; k-- > 0;) {
        const std::string& m = body[k].mnemonic;
        if (!isCopy(body[k]) && !startsWith(m, "lea") && !startsWith(m, "nop") && m[0] != 'j') {
            flagSetter = k;
            break;
        }
    }
    if (flagSetter == at) {
        return false;
    }
    for (size_t step = 1; step < body.size(); step++) {
        const Instruction& instruction = body[(at + step) % body.size()];
        if (isComparison(instruction)) {
            for (const std::string& operand : instruction.operands) {
                if (live.count(location(operand)) != 0) {
                    return false;
                }
            }
        }
        if (isCopy(instruction) && live.count(location(instruction.operands[0])) != 0) {
            live.insert(location(instruction.operands[1]));
            continue;
        }
        for (const std::string& overwritten : written(instruction)) {
            live.erase(overwritten);
        }
    }
    return live.count(result) != 0;
}

// A 64-bit addition whose sum the next step adds to again.
bool isDependentAdd(const Code& body, size_t at) {
    const Instruction& instruction = body[at];
    const std::string& m = instruction.mnemonic;
    if (!is64Bit(instruction) || instruction.operands.empty()) {
        return false;
    }
    const std::string result = location(instruction.operands.back());
    if (result.empty()) {
        return false;
    }
    if (startsWith(m, "lea")) {  // lea 0x1(%rax),%rax adds to its own register
        const std::string& address = instruction.operands[0];
        if (address.find(result + ")") == std::string::npos &&
            address.find(result + ",") == std::string::npos) {
            return false;
        }
    } else if (!(startsWith(m, "add") && instruction.operands.size() == 2) &&
               !(startsWith(m, "inc") && instruction.operands.size() == 1)) {
        return false;
    }
    return carriedToTheNextStep(body, at, result);
}

// A 64-bit multiplication by a factor in a register or memory whose product
// the next step multiplies again.
bool isDependentMultiply(const Code& body, size_t at) {
    const Instruction& instruction = body[at];
    const std::string& m = instruction.mnemonic;
    if (!(startsWith(m, "imul") || startsWith(m, "mul")) || !is64Bit(instruction)) {
        return false;
    }
    std::string result;
    if (instruction.operands.size() == 1) {
        result = "%rax";  // mul src: rdx:rax = rax * src
    } else if (instruction.operands.size() == 2 && location(instruction.operands[0]) != "") {
        result = location(instruction.operands[1]);
    } else {
        return false;  // no factor, or an immediate one
    }
    return carriedToTheNextStep(body, at, result);
}

enum Kind { NO_WORK, ADDITION, MULTIPLICATION, BOTH };

const char* kindName(Kind kind) {
    switch (kind) {
        case ADDITION:
            return "addition";
        case MULTIPLICATION:
            return "multiplication";
        case BOTH:
            return "addition and multiplication";
        case NO_WORK:
            break;
    }
    return "neither a dependent 64-bit addition nor a multiplication by an unknown factor";
}

Kind classify(const Code& body) {
    bool adds = false;
    bool multiplies = false;
    for (size_t k = 0; k < body.size(); k++) {
        adds = adds || isDependentAdd(body, k);
        multiplies = multiplies || isDependentMultiply(body, k);
    }
    return adds && multiplies ? BOTH : adds ? ADDITION : multiplies ? MULTIPLICATION : NO_WORK;
}

// The loops of code[from, to): each conditional jump back to an address in
// the range, with the instructions from its target to itself.
std::vector<Code> loopsIn(const Code& code, size_t from, size_t to) {
    std::vector<Code> loops;
    for (size_t k = from; k < to; k++) {
        const Instruction& jump = code[k];
        if (!isConditionalJump(jump) || jump.target.empty() ||
            jump.targetAddress < code[from].address || jump.targetAddress > jump.address) {
            continue;
        }
        Code body;
        for (size_t j = from; j <= k; j++) {
            if (code[j].address >= jump.targetAddress) {
                body.push_back(code[j]);
            }
        }
        loops.push_back(body);
    }
    return loops;
}

std::string listing(const Code& body) {
    std::string text;
    for (const Instruction& instruction : body) {
        text += "      " + instruction.text + "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <objdump> <op_timing binary>\n", argv[0]);
        return 2;
    }
    const std::map<std::string, Code> functions = disassemble(argv[1], argv[2]);
    const Code& main = functions.at("main");

    std::vector<size_t> clockCalls;
    for (size_t k = 0; k < main.size(); k++) {
        if (startsWith(main[k].mnemonic, "call") &&
            (startsWith(main[k].target, "clock@") || main[k].target == "clock")) {
            clockCalls.push_back(k);
        }
    }

    std::vector<Kind> kinds;  // of the timed stretches, in address order
    bool failed = false;
    for (size_t c = 0; c + 1 < clockCalls.size(); c++) {
        const size_t from = clockCalls[c] + 1;
        const size_t to = clockCalls[c + 1];
        std::vector<Code> loops = loopsIn(main, from, to);
        std::string where = "in main";
        for (size_t k = from; k < to; k++) {
            auto called = functions.find(main[k].target);
            if (startsWith(main[k].mnemonic, "call") && called != functions.end()) {
                std::vector<Code> inner = loopsIn(called->second, 0, called->second.size());
                loops.insert(loops.end(), inner.begin(), inner.end());
                where = "in " + main[k].target + ", called";
            }
        }
        if (loops.empty()) {
            continue;  // nothing timed between these two calls
        }
        Kind kind = NO_WORK;
        for (const Code& body : loops) {
            kind = static_cast<Kind>(kind | classify(body));
        }
        std::printf("timed loop %s after the clock() call at %lx: %s\n", where.c_str(),
                    main[clockCalls[c]].address, kindName(kind));
        if (kind == NO_WORK || kind == BOTH) {
            for (const Code& body : loops) {
                std::printf("    loop:\n%s", listing(body).c_str());
            }
            failed = true;
        }
        kinds.push_back(kind);
    }

    size_t additions = 0;
    while (additions < kinds.size() && kinds[additions] == ADDITION) {
        additions++;
    }
    size_t multiplications = 0;
    while (additions + multiplications < kinds.size() &&
           kinds[additions + multiplications] == MULTIPLICATION) {
        multiplications++;
    }
    if (additions == 0 || multiplications == 0 || additions + multiplications != kinds.size()) {
        std::printf(
            "op_timing_loops: main must time the addition loop and then the multiplication loop "
            "(%zu clock() calls, %zu timed loops: %zu of additions first, then %zu of "
            "multiplications)\n",
            clockCalls.size(), kinds.size(), additions, multiplications);
        failed = true;
    }
    if (failed) {
        std::printf("op_timing_loops: the loops op_timing times do not do their work\n");
        return 1;
    }
    std::printf("op_timing_loops: %zu timed addition loops, then %zu multiplication loops\n",
                additions, multiplications);
    return 0;
}

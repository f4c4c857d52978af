// Fuzz target of the long multiplication: any bytes as the input. The
// program's reader takes the two operands from them, and each verdict (read,
// missing, too long, not digits) and each word read must be what a plain
// reading of the bytes gives; two operands read must multiply to the
// reference product. Any difference aborts, and so does any sanitizer
// report.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decimal_string_product_reference.h"

#define main decimal_string_product_main
#include "decimal_string_product.cpp"
#undef main

namespace {

struct ExpectedOperand {
    OperandStatus status;
    std::string word;  // the word, when it is read
};

bool isSpace(char ch) {
    return isspace(static_cast<unsigned char>(ch)) != 0;
}

// The next operand of text from pos on, worked out on the whole string:
// skip white space, take the word up to the next white space, judge it.
ExpectedOperand nextOperand(const std::string& text, size_t& pos) {
    while (pos < text.size() && isSpace(text[pos])) {
        pos++;
    }
    if (pos == text.size()) {
        return {OPERAND_MISSING, ""};
    }
    size_t end = pos;
    while (end < text.size() && !isSpace(text[end])) {
        end++;
    }
    std::string word = text.substr(pos, end - pos);
    pos = end;
    if (word.size() > static_cast<size_t>(MAX_DIGITS)) {
        return {OPERAND_TOO_LONG, ""};
    }
    if (word.find_first_not_of("0123456789") != std::string::npos) {
        return {OPERAND_NOT_DIGITS, ""};
    }
    return {OPERAND_READ, word};
}

[[noreturn]] void fail(const char* what) {
    fprintf(stderr, "decimal_string_product_fuzz: %s\n", what);
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string bytes = text;  // fmemopen wants a writable buffer
    FILE* in = fmemopen(bytes.data(), bytes.size(), "r");
    if (in == nullptr) {
        fail("fmemopen failed");
    }
    char operands[2][MAX_DIGITS + 1];
    size_t pos = 0;
    for (char* operand : operands) {
        const ExpectedOperand expected = nextOperand(text, pos);
        const OperandStatus status = readOperand(in, operand);
        if (status != expected.status) {
            fail("the reader's verdict differs from the plain reading");
        }
        if (status != OPERAND_READ) {
            fclose(in);
            return 0;
        }
        if (expected.word != operand) {
            fail("the word read differs from the plain reading");
        }
    }
    fclose(in);

    char result[2 * MAX_DIGITS + 1];
    multiply(operands[0], operands[1], result);
    if (decimal_reference::product(operands[0], operands[1]) != result) {
        fail("the product differs from the reference");
    }
    return 0;
}

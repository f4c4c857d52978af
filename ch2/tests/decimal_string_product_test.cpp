// Tests of the long multiplication and of the operand reader: products of
// generated operands of 1 to 1000 digits against a reference, the words the
// reader accepts and refuses (terminated in a buffer whose bytes were all
// set beforehand), and the order of prompts and error messages.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "capture.h"
#include "decimal_string_product_reference.h"
#include "random_cases.h"

#define main decimal_string_product_main
#include "decimal_string_product.cpp"
#undef main

namespace {

std::string product(const std::string& a, const std::string& b) {
    std::vector<char> result(a.size() + b.size() + 1, 'x');
    multiply(a.c_str(), b.c_str(), result.data());
    return result.data();
}

// count digits drawn from 0 to 9, the first from firstLow to 9.
std::string randomDigits(std::mt19937& rng, int count, int firstLow) {
    std::string digits;
    for (int k = 0; k < count; k++) {
        digits += static_cast<char>('0' + testsupport::randomInt(rng, k == 0 ? firstLow : 0, 9));
    }
    return digits;
}

}  // namespace

TEST(DecimalProduct, GivesTheWorkedExamples) {
    const struct {
        const char* a;
        const char* b;
        const char* product;
    } cases[] = {
        {"12", "34", "408"}, {"2", "3", "6"},    {"10", "10", "100"}, {"25", "4", "100"},
        {"0", "5", "0"},     {"007", "3", "21"}, {"9", "9", "81"},    {"0", "0", "0"},
        {"000", "00", "0"},  {"1", "0001", "1"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(product(test.a, test.b), test.product) << test.a << " times " << test.b;
    }
}

TEST(DecimalProduct, EqualsTheReferenceOnGeneratedOperands) {
    std::mt19937 rng(1003);
    const int lengths[] = {1, 2, 3, 9, 10, 17, 64, 99, 100, 333, 500, 999, 1000};
    for (int lenA : lengths) {
        for (int lenB : lengths) {
            std::vector<std::pair<std::string, std::string>> operands = {
                {randomDigits(rng, lenA, 1), randomDigits(rng, lenB, 1)},
                {randomDigits(rng, lenA, 0), randomDigits(rng, lenB, 0)},
                {std::string(lenA, '9'), std::string(lenB, '9')},
                {std::string(lenA, '0'), randomDigits(rng, lenB, 1)},
                {"0" + randomDigits(rng, lenA - 1, 0), std::string(lenB, '9')},
            };
            for (const auto& [a, b] : operands) {
                SCOPED_TRACE(a.substr(0, 20) + "... (" + std::to_string(lenA) + " digits) times " +
                             b.substr(0, 20) + "... (" + std::to_string(lenB) + " digits)");
                EXPECT_EQ(product(a, b), decimal_reference::product(a, b));
            }
        }
    }
}

TEST(DecimalProduct, AgreesWithMachineArithmeticOnShortOperands) {
    std::mt19937 rng(77);
    for (int round = 0; round < 2000; round++) {
        const std::string a = randomDigits(rng, testsupport::randomInt(rng, 1, 9), 0);
        const std::string b = randomDigits(rng, testsupport::randomInt(rng, 1, 9), 0);
        const unsigned long long exact = std::stoull(a) * std::stoull(b);
        EXPECT_EQ(product(a, b), std::to_string(exact)) << a << " times " << b;
    }
}

TEST(DecimalProduct, TwoOperandsOfAThousandDigitsGive1999Or2000) {
    const std::string power = "1" + std::string(999, '0');  // 10^999
    const std::string nines(1000, '9');                     // 10^1000 - 1
    EXPECT_EQ(product(power, power), "1" + std::string(1998, '0'));
    EXPECT_EQ(product(nines, nines), std::string(999, '9') + "8" + std::string(999, '0') + "1");
}

TEST(DecimalOperand, ReadsWordsOfDigitsAndRefusesEveryOtherWord) {
    const std::string thousand(1000, '4');
    const std::string tooLong(1001, '4');
    const struct {
        std::string input;
        std::vector<OperandStatus> statuses;
        std::vector<std::string> words;  // what the buffer holds after each read
    } cases[] = {
        {" 12\t34\r\n", {OPERAND_READ, OPERAND_READ, OPERAND_MISSING}, {"12", "34", ""}},
        {"\v\f007", {OPERAND_READ, OPERAND_MISSING}, {"007", ""}},
        {"", {OPERAND_MISSING}, {""}},
        {thousand + "\n" + thousand, {OPERAND_READ, OPERAND_READ}, {thousand, thousand}},
        {tooLong + " 5", {OPERAND_TOO_LONG}, {thousand}},
        {"3 " + tooLong, {OPERAND_READ, OPERAND_TOO_LONG}, {"3", thousand}},
        {"+5", {OPERAND_NOT_DIGITS}, {"+5"}},
        {"12a 7", {OPERAND_NOT_DIGITS}, {"12a"}},
        {std::string("1\0"
                     "2 3",
                     5),
         {OPERAND_NOT_DIGITS},
         {"1"}},
        {"\xef\xbc\x91", {OPERAND_NOT_DIGITS}, {"\xef\xbc\x91"}},  // a full-width 1
    };
    for (const auto& test : cases) {
        SCOPED_TRACE("input of " + std::to_string(test.input.size()) +
                     " bytes: " + test.input.substr(0, 12));
        std::string bytes = test.input;
        FILE* in = fmemopen(bytes.data(), bytes.size(), "r");
        ASSERT_NE(in, nullptr);
        for (size_t k = 0; k < test.statuses.size(); k++) {
            // Every byte set beforehand, so that the word is terminated only
            // if the reader terminates it; it is read back within the buffer.
            char word[MAX_DIGITS + 1];
            memset(word, 'x', sizeof word);
            EXPECT_EQ(readOperand(in, word), test.statuses[k]) << "read " << k;
            const char* end = static_cast<const char*>(memchr(word, '\0', sizeof word));
            ASSERT_NE(end, nullptr) << "read " << k << " left the word unterminated";
            EXPECT_EQ(std::string(word, static_cast<size_t>(end - word)), test.words[k])
                << "read " << k;
        }
        fclose(in);
    }
}

// The dialogue as a terminal shows it: in the child, standard error is made
// the same file as standard output, so the bytes of both keep the order in
// which they were written. Each prompt comes before the message about its
// operand, although the prompt ends without a newline.
TEST(DecimalDialogue, WritesThePromptBeforeTheMessageAboutItsOperand) {
    const std::string first = "输入第一个大整数: ";
    const std::string second = "输入第二个大整数: ";
    const std::string notDigits =
        " operand is not a non-negative integer: it holds a character other than the digits 0 "
        "to 9\n";
    const struct {
        std::string input;
        std::string stream;
    } cases[] = {
        {"a\n", first + "The first" + notDigits},
        {"", first + "The first operand is missing: the input ended before it\n"},
        {std::string(1001, '7'),
         first + "The first operand is too long: it has more than 1000 characters\n"},
        {"12\n", first + second + "The second operand is missing: the input ended before it\n"},
        {"12 3a\n", first + second + "The second" + notDigits},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE("input " + test.input.substr(0, 12));
        auto child = testsupport::runInChild(
            [] {
                dup2(STDOUT_FILENO, STDERR_FILENO);
                decimal_string_product_main();
            },
            test.input);
        EXPECT_TRUE(child.exited);
        EXPECT_EQ(child.status, 1);
        EXPECT_EQ(child.out, test.stream);
        EXPECT_EQ(child.err, "");
    }
}

// Long multiplication of two non-negative integers of up to 1000 decimal
// digits, read as digit strings from standard input, with the exact product
// printed as a digit string.
//
// Method (schoolbook): every digit of one operand times every digit of the
// other is added into the column of its decimal weight; the column sums may
// exceed 9 and are carried once, in a single pass from the units upwards.
//
// Cost, for operands of L1 and L2 digits: L1 * L2 digit products and
// L1 + L2 carries, so O(L1 * L2) time; O(L1 + L2) space for the columns.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The longest operand; the product has at most twice as many digits.
const int MAX_DIGITS = 1000;

// What reading one operand gave.
enum OperandStatus {
    OPERAND_READ,        // a word of 1 to MAX_DIGITS digits 0 to 9
    OPERAND_MISSING,     // the input ended before a word began
    OPERAND_TOO_LONG,    // the word has more than MAX_DIGITS characters
    OPERAND_NOT_DIGITS,  // the word holds a character other than 0 to 9
};

// Reads one word from in into word, a buffer of MAX_DIGITS + 1 characters:
// skips white space, then takes characters up to the next white space or
// the end of the input. No more than MAX_DIGITS characters are ever stored,
// so the buffer cannot overflow. A longer word is refused rather than cut,
// so no part of it can be taken for the next operand.
OperandStatus readOperand(FILE* in, char word[]) {
    int ch = getc(in);
    while (ch != EOF && isspace(ch)) {
        ch = getc(in);
    }
    if (ch == EOF) {
        word[0] = '\0';
        return OPERAND_MISSING;
    }
    int length = 0;
    bool digitsOnly = true;
    while (ch != EOF && !isspace(ch)) {
        if (length == MAX_DIGITS) {
            word[length] = '\0';
            return OPERAND_TOO_LONG;
        }
        if (ch < '0' || ch > '9') {
            digitsOnly = false;
        }
        word[length] = static_cast<char>(ch);
        length++;
        ch = getc(in);
    }
    word[length] = '\0';
    return digitsOnly ? OPERAND_READ : OPERAND_NOT_DIGITS;
}

// Writes the product of the digit strings a and b, each of 1 to MAX_DIGITS
// digits, into result (room for strlen(a) + strlen(b) + 1 characters), most
// significant digit first and without leading zeros.
void multiply(const char* a, const char* b, char* result) {
    int lenA = static_cast<int>(strlen(a));
    int lenB = static_cast<int>(strlen(b));
    int lenResult = lenA + lenB;
    // Slot m holds the column of weight 10^m: the units first. A column sum
    // stays below 1000 * 81 plus the carries, far from the int limit.
    int arr[2 * MAX_DIGITS] = {0};

    for (int i = 0; i < lenA; i++) {
        for (int j = 0; j < lenB; j++) {
            arr[i + j] += (a[lenA - 1 - i] - '0') * (b[lenB - 1 - j] - '0');
        }
    }
    // One carry pass. The top slot needs none: the product is below
    // 10^lenResult, so it already holds a single digit.
    for (int m = 0; m < lenResult - 1; m++) {
        arr[m + 1] += arr[m] / 10;
        arr[m] %= 10;
    }

    int index = 0;  // zero slots at the top
    while (index < lenResult && arr[lenResult - 1 - index] == 0) {
        index++;
    }
    if (index == lenResult) {
        result[0] = '0';
        result[1] = '\0';
        return;
    }
    int digits = lenResult - index;
    for (int k = 0; k < digits; k++) {
        result[k] = static_cast<char>('0' + arr[digits - 1 - k]);
    }
    result[digits] = '\0';
}

// Accepts a read operand; for any other status says on standard error which
// operand is wrong and why, and ends the program with status 1.
static void acceptOperand(OperandStatus status, const char* which) {
    switch (status) {
        case OPERAND_READ:
            return;
        case OPERAND_MISSING:
            fprintf(stderr, "The %s operand is missing: the input ended before it\n", which);
            break;
        case OPERAND_TOO_LONG:
            fprintf(stderr, "The %s operand is too long: it has more than %d characters\n", which,
                    MAX_DIGITS);
            break;
        case OPERAND_NOT_DIGITS:
            fprintf(stderr,
                    "The %s operand is not a non-negative integer: it holds a character other "
                    "than the digits 0 to 9\n",
                    which);
            break;
    }
    exit(1);
}

int main() {
    char a[MAX_DIGITS + 1];
    char b[MAX_DIGITS + 1];
    char result[2 * MAX_DIGITS + 1];

    // The prompts end without a newline: flush each before waiting for input.
    printf("输入第一个大整数: ");
    fflush(stdout);
    acceptOperand(readOperand(stdin, a), "first");
    printf("输入第二个大整数: ");
    fflush(stdout);
    acceptOperand(readOperand(stdin, b), "second");

    multiply(a, b, result);
    printf("结果: %s\n", result);
    return 0;
}

// Reading an instance (reader.h).

#include "machinery/reader.h"

#include <cstdio>

#include "machinery/words.h"

namespace compare {

namespace {

// The number of the text's last line: its line ends counted as atToken
// counts them, the last one ending the last line rather than starting one.
int lastLineOf(const std::string& text) {
    int lines = 1;
    for (size_t k = 0; k < text.size(); k++) {
        // The "\r" of a "\r\n" is passed over and its "\n" counts. "a\r\nb\n" has 2 lines, as the
        // final "\n" has nothing after it.
        bool ends =
            text[k] == '\n' || (text[k] == '\r' && (k + 1 == text.size() || text[k + 1] != '\n'));
        if (ends && k + 1 < text.size()) {
            lines++;
        }
    }
    return lines;
}

// Skips white space and comments; true when a token follows.
bool atToken(Reader& reader) {
    while (reader.pos < reader.text.size()) {
        char ch = reader.text[reader.pos];
        if (ch == ' ' || ch == '\t') {  // the most common, tested first
            reader.pos++;
        } else if (ch == '\n') {
            reader.line++;
            reader.pos++;
        } else if (ch == '\r') {
            // "\r\n" counts once, at its "\n"; a lone "\r" ends a line too.
            reader.pos++;
            // The place is already past the "\r" here, so this looks at the character after it.
            if (reader.pos == reader.text.size() || reader.text[reader.pos] != '\n') {
                reader.line++;
            }
        } else if (ch == '#') {
            // Stops at the line end without taking it, so that the branches above count the line.
            while (reader.pos < reader.text.size() && reader.text[reader.pos] != '\n' &&
                   reader.text[reader.pos] != '\r') {
                reader.pos++;
            }
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string What::text() const {
    std::string text(before);
    // Any other form adds no number, and the text is before and after alone.
    if (form == Number::Plain) {
        text += std::to_string(number);
    } else if (form == Number::Rank) {
        text += ordinal(number);
    }
    return text.append(after);
}

void restart(Reader& reader) {
    // A leading UTF-8 byte order mark is skipped, or it would become part of the first token.
    reader.pos = reader.text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    reader.line = 1;
    reader.lastLine = 1;
    reader.error.clear();
}

bool fail(Reader& reader, const std::string& message) {
    // The first failure's message stands; later ones leave it alone. The result is always false,
    // so a reader can return fail(...) directly.
    if (reader.error.empty()) {
        int line = reader.line;
        // Skipping a final line end leaves the count one too high: after "5\n" it is 2, though the
        // text's last line is 1.
        if (reader.pos >= reader.text.size()) {
            int last = lastLineOf(reader.text);
            line = line > last ? last : line;
        }
        reader.error = "line " + std::to_string(line) + ": " + message;
    }
    return false;
}

bool atEnd(Reader& reader) {
    return !atToken(reader);
}

std::string shown(const std::string& token) {
    std::string text;
    for (size_t k = 0; k < token.size() && k < 20; k++) {
        // Unsigned, so that a byte from 0x80 up prints as two hex digits rather than as a
        // sign-extended negative number.
        unsigned char ch = static_cast<unsigned char>(token[k]);
        if (ch >= 0x20 && ch < 0x7f) {
            text += static_cast<char>(ch);
        } else {
            char code[8];
            snprintf(code, sizeof code, "\\x%02X", ch);
            text += code;
        }
    }
    if (token.size() > 20) {
        text += "...";
    }
    return "'" + text + "'";
}

namespace {

// The token at the reader's place, read, as a view of the text.
std::string_view tokenAt(Reader& reader) {
    // The view points into reader.text and holds only while that text is unchanged. Callers reach
    // a token with atToken first, so the view is not empty. A "#" ends a token even without a
    // space: "12#x" gives "12".
    size_t start = reader.pos;
    const size_t size = reader.text.size();
    const char* text = reader.text.data();
    size_t end = start;
    while (end < size) {
        char ch = text[end];
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '#') {
            break;
        }
        end++;
    }
    reader.pos = end;
    return std::string_view(text + start, end - start);
}

// Goes to the token that what names, to be read; false with the message
// when there is none.
bool toExpected(Reader& reader, const What& what) {
    // After a failure nothing more is read, so a reader may chain its calls and still report the
    // first error.
    if (!reader.error.empty()) {
        return false;
    }
    if (!atToken(reader)) {
        // The search for a token may have passed blank lines and comments; the message names the
        // line of the last token read instead.
        reader.line = reader.lastLine;
        return fail(reader, "expected " + what.text() + ", but the instance ends after this line");
    }
    reader.lastLine = reader.line;
    return true;
}

}  // namespace

std::string_view upcoming(Reader& reader) {
    if (!reader.error.empty() || !atToken(reader)) {
        return {};
    }
    // Only the token is put back. The white space and comments before it stay skipped, and the
    // line count still fits, since a token holds no line end.
    size_t pos = reader.pos;
    std::string_view token = tokenAt(reader);
    reader.pos = pos;
    return token;
}

bool readWord(Reader& reader, const What& what, std::string& word) {
    if (!toExpected(reader, what)) {
        return false;
    }
    word.assign(tokenAt(reader));
    return true;
}

bool readInt(Reader& reader, const What& what, long long low, long long high, int& value) {
    if (!toExpected(reader, what)) {
        return false;
    }
    // The token and its number in one pass.
    const char* text = reader.text.data();
    const size_t size = reader.text.size();
    const size_t start = reader.pos;
    size_t at = start;
    // toExpected has found a token, so there is a character here to look at.
    if (text[at] == '-' || text[at] == '+') {
        at++;
    }
    const size_t digits = at;
    long long number = 0;
    bool tooLarge = false;
    bool whole = true;
    for (; at < size; at++) {
        const char ch = text[at];
        if (ch >= '0' && ch <= '9') {  // the most common, tested first
            // Checked before multiplying, so number stays below about 10^13 and cannot overflow,
            // however many digits follow. They are still scanned, to take the whole token.
            if (number > 1000000000000LL) {
                tooLarge = true;
            } else {
                number = number * 10 + (ch - '0');
            }
        } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '#') {
            break;
        } else {
            // The scan goes on to the token's end so that the message quotes all of it, such as
            // '3.5'.
            whole = false;
        }
    }
    reader.pos = at;
    // No character after the sign means a lone "-" or "+", which is no number.
    if (!whole || at == digits) {
        return fail(reader, "expected " + what.text() + " (a whole number), found " +
                                shown(std::string(text + start, at - start)));
    }
    if (text[start] == '-') {
        number = -number;
    }
    // Tested before the caller's range, so a number beyond int gets its own message: 2147483648
    // stops here, while -2147483648 goes on to the range check.
    if (tooLarge || number < -2147483648LL || number > 2147483647LL) {
        return fail(reader, what.text() + " " + shown(std::string(text + start, at - start)) +
                                " does not fit an int");
    }
    if (number < low || number > high) {
        return fail(reader, what.text() + " must be " + std::to_string(low) + " to " +
                                std::to_string(high) + ", found " + std::to_string(number));
    }
    // The caller's value is written only here, so a failed read leaves it as it was.
    value = static_cast<int>(number);
    return true;
}

bool expectEnd(Reader& reader, const What& after) {
    if (!reader.error.empty()) {
        return false;
    }
    if (atToken(reader)) {
        return fail(reader,
                    "unexpected " + shown(std::string(tokenAt(reader))) + " after " + after.text());
    }
    return true;
}

}  // namespace compare

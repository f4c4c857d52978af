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
        if (ch == '\n') {
            reader.line++;
            reader.pos++;
        } else if (ch == '\r') {
            // "\r\n" counts once, at its "\n"; a lone "\r" ends a line too.
            reader.pos++;
            if (reader.pos == reader.text.size() || reader.text[reader.pos] != '\n') {
                reader.line++;
            }
        } else if (ch == ' ' || ch == '\t') {
            reader.pos++;
        } else if (ch == '#') {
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
    if (form == Number::Plain) {
        text += std::to_string(number);
    } else if (form == Number::Rank) {
        text += ordinal(number);
    }
    return text.append(after);
}

void restart(Reader& reader) {
    reader.pos = reader.text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    reader.line = 1;
    reader.lastLine = 1;
    reader.error.clear();
}

bool fail(Reader& reader, const std::string& message) {
    if (reader.error.empty()) {
        int line = reader.line;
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

// The next token read as a word (readWord), as a view of the text; false
// with the message when there is none.
bool wordAt(Reader& reader, const What& what, std::string_view& word) {
    if (!reader.error.empty()) {
        return false;
    }
    if (!atToken(reader)) {
        reader.line = reader.lastLine;
        return fail(reader, "expected " + what.text() + ", but the instance ends after this line");
    }
    reader.lastLine = reader.line;
    word = tokenAt(reader);
    return true;
}

}  // namespace

std::string nextToken(Reader& reader) {
    return std::string(tokenAt(reader));
}

std::string_view upcoming(Reader& reader) {
    if (!reader.error.empty() || !atToken(reader)) {
        return {};
    }
    size_t pos = reader.pos;
    std::string_view token = tokenAt(reader);
    reader.pos = pos;
    return token;
}

bool readWord(Reader& reader, const What& what, std::string& word) {
    std::string_view token;
    if (!wordAt(reader, what, token)) {
        return false;
    }
    word.assign(token);
    return true;
}

bool readInt(Reader& reader, const What& what, long long low, long long high, int& value) {
    std::string_view token;
    if (!wordAt(reader, what, token)) {
        return false;
    }
    size_t k = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (k == token.size()) {
        return fail(reader, "expected " + what.text() + " (a whole number), found " +
                                shown(std::string(token)));
    }
    long long number = 0;
    bool tooLarge = false;
    for (; k < token.size(); k++) {
        if (token[k] < '0' || token[k] > '9') {
            return fail(reader, "expected " + what.text() + " (a whole number), found " +
                                    shown(std::string(token)));
        }
        if (number > 1000000000000LL) {
            tooLarge = true;
        } else {
            number = number * 10 + (token[k] - '0');
        }
    }
    if (token[0] == '-') {
        number = -number;
    }
    if (tooLarge || number < -2147483648LL || number > 2147483647LL) {
        return fail(reader, what.text() + " " + shown(std::string(token)) + " does not fit an int");
    }
    if (number < low || number > high) {
        return fail(reader, what.text() + " must be " + std::to_string(low) + " to " +
                                std::to_string(high) + ", found " + std::to_string(number));
    }
    value = static_cast<int>(number);
    return true;
}

bool expectEnd(Reader& reader, const What& after) {
    if (!reader.error.empty()) {
        return false;
    }
    if (atToken(reader)) {
        return fail(reader, "unexpected " + shown(nextToken(reader)) + " after " + after.text());
    }
    return true;
}

}  // namespace compare

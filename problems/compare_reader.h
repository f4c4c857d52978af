// Reading an instance: whitespace-separated tokens, '#' starts a comment
// that runs to the end of its line. The first problem found is kept in
// error, with its line number, and every later read fails at once.
//
// Method: one pass over the text, a token at a time; a line ends at "\n",
// "\r\n" or a lone "\r", so files from any system are numbered alike, and
// a UTF-8 byte-order mark at the start is skipped.
//
// Cost: linear in the instance's size.

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace compare {

constexpr size_t MAX_INSTANCE_BYTES = 16u << 20;

struct Reader {
    std::string text;
    size_t pos = 0;
    int line = 1;
    int lastLine = 1;  // the line of the last token read
    std::string error;
};

// Starts reading text from its beginning, past a byte-order mark.
inline void restart(Reader& reader) {
    reader.pos = reader.text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    reader.line = 1;
    reader.lastLine = 1;
    reader.error.clear();
}

// The number of the text's last line: its line ends counted as atToken
// counts them, the last one ending the last line rather than starting one.
inline int lastLineOf(const std::string& text) {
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

// Keeps the first problem found, with its line; a problem found at the end
// of the text belongs to its last line, not to one past it.
inline bool fail(Reader& reader, const std::string& message) {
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

// Skips white space and comments; true when a token follows.
inline bool atToken(Reader& reader) {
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

inline bool atEnd(Reader& reader) {
    return !atToken(reader);
}

// A token as a message shows it: at most 20 bytes, other bytes than
// printable ASCII as \xNN.
inline std::string shown(const std::string& token) {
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

inline std::string nextToken(Reader& reader) {
    size_t start = reader.pos;
    while (reader.pos < reader.text.size()) {
        char ch = reader.text[reader.pos];
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '#') {
            break;
        }
        reader.pos++;
    }
    return reader.text.substr(start, reader.pos - start);
}

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st": refusals
// name a place in the list by its rank, so that it cannot be read as a value.
inline std::string ordinal(size_t n) {
    const char* suffix = "th";
    if (n % 100 < 11 || n % 100 > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

// Reads a word (a token of any kind) into word.
inline bool readWord(Reader& reader, const std::string& what, std::string& word) {
    if (!reader.error.empty()) {
        return false;
    }
    if (!atToken(reader)) {
        reader.line = reader.lastLine;
        return fail(reader, "expected " + what + ", but the instance ends after this line");
    }
    reader.lastLine = reader.line;
    word = nextToken(reader);
    return true;
}

// Reads a whole number from low to high into value.
inline bool readInt(Reader& reader, const std::string& what, long long low, long long high,
                    int& value) {
    std::string token;
    if (!readWord(reader, what, token)) {
        return false;
    }
    size_t k = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (k == token.size()) {
        return fail(reader, "expected " + what + " (a whole number), found " + shown(token));
    }
    long long number = 0;
    bool tooLarge = false;
    for (; k < token.size(); k++) {
        if (token[k] < '0' || token[k] > '9') {
            return fail(reader, "expected " + what + " (a whole number), found " + shown(token));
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
        return fail(reader, what + " " + shown(token) + " does not fit an int");
    }
    if (number < low || number > high) {
        return fail(reader, what + " must be " + std::to_string(low) + " to " +
                                std::to_string(high) + ", found " + std::to_string(number));
    }
    value = static_cast<int>(number);
    return true;
}

// After the last value: anything left over is a mistake in the instance.
inline bool expectEnd(Reader& reader, const std::string& after) {
    if (!reader.error.empty()) {
        return false;
    }
    if (atToken(reader)) {
        return fail(reader, "unexpected " + shown(nextToken(reader)) + " after " + after);
    }
    return true;
}

// For a reader's fuzz target: reads any bytes as an instance with read;
// false when they are refused. A refusal that does not say what is wrong
// (or, when namesLine, which line) aborts the run.
template <typename Instance>
inline bool fuzzRead(const void* data, size_t size, bool (*read)(Reader&, Instance&),
                     Instance& instance, bool namesLine = true) {
    Reader reader;
    reader.text.assign(static_cast<const char*>(data), size);
    restart(reader);
    if (read(reader, instance)) {
        return true;
    }
    if (reader.error.empty() || (namesLine && reader.error.rfind("line ", 0) != 0)) {
        abort();
    }
    return false;
}

}  // namespace compare

// Writing JSON strings and whole numbers (json.h).

#include "machinery/json.h"

#include <cstdio>
#include <cstdlib>

namespace compare {

namespace {

// The length of the UTF-8 sequence that starts at text[at], or 0 when the
// bytes there are no well-formed character (a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate or a value past U+10FFFF).
size_t utf8Length(const std::string& text, size_t at) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : (lead & 0xF0) == 0xE0        ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; k++) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    unsigned char second = length > 1 ? byte(at + 1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (size_t at = 0; at < text.size();) {
        unsigned char ch = static_cast<unsigned char>(text[at]);
        size_t length = utf8Length(text, at);
        if (length == 0) {
            out += "\\ufffd";
            at++;
            continue;
        }
        if (length > 1) {
            out.append(text, at, length);
        } else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch < 0x20 || ch == '<' || ch == 0x7F) {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out += static_cast<char>(ch);
        }
        at += length;
    }
    return out + "\"";
}

// A whole number as JSON: a number within EXACT_DOUBLE_LIMIT, past it a
// string of its digits, so that every reader gets the digits printed.
std::string jsonInteger(long long value) {
    std::string digits = std::to_string(value);
    bool exact = value >= -EXACT_DOUBLE_LIMIT && value <= EXACT_DOUBLE_LIMIT;
    return exact ? digits : "\"" + digits + "\"";
}

// A value a tracer wrote as JSON, with a bare whole number past
// EXACT_DOUBLE_LIMIT (however many digits it has) and a double's "inf" or
// "nan" turned into strings of their text; anything else as it is.
std::string exactJson(const std::string& json) {
    size_t sign = !json.empty() && json[0] == '-' ? 1 : 0;
    bool whole = sign < json.size();
    for (size_t k = sign; k < json.size(); k++) {
        whole = whole && json[k] >= '0' && json[k] <= '9';
    }
    bool special = json == "inf" || json == "-inf" || json == "nan" || json == "-nan";
    if (special ||
        (whole && (json.size() - sign > 16 ||
                   std::llabs(strtoll(json.c_str(), nullptr, 10)) > EXACT_DOUBLE_LIMIT))) {
        return "\"" + json + "\"";
    }
    return json;
}

}  // namespace compare

// Writing JSON: the strings of the run's document (--trace-format json and
// the page of --html), escaped so that any instance text is valid JSON and
// nothing in it can end the HTML element that holds the document; and its
// whole numbers, past 2^53 written as strings so that no reader rounds them.
//
// Method: one pass over the bytes; well-formed UTF-8 passes through, a byte
// that is not becomes U+FFFD, and "<" is written \u003c.
//
// Cost: linear in the length of the text.

#pragma once

#include <string>

namespace compare {

// text as a JSON string. Bytes that are not UTF-8 (a Huffman instance may
// be any bytes) become U+FFFD, each one.
std::string jsonString(const std::string& text);

// The largest whole number that a double holds exactly with all those below
// it, 2^53 - 1: a reader that holds JSON numbers as doubles (a browser's
// JSON.parse) rounds a whole number past it.
constexpr long long EXACT_DOUBLE_LIMIT = (1LL << 53) - 1;

// A whole number as JSON: a number within EXACT_DOUBLE_LIMIT, past it a
// string of its digits, so that every reader gets the digits printed.
std::string jsonInteger(long long value);

// A value a tracer wrote as JSON, with a bare whole number past
// EXACT_DOUBLE_LIMIT (however many digits it has) and a double's "inf" or
// "nan" turned into strings of their text; anything else as it is.
std::string exactJson(const std::string& json);

}  // namespace compare

// Writing JSON: the strings of the run's document (--trace-format json and
// the page of --html), escaped so that any instance text is valid JSON and
// nothing in it can end the HTML element that holds the document.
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

}  // namespace compare

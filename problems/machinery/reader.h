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

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace compare {

constexpr size_t MAX_INSTANCE_BYTES = 16u << 20;

struct Reader {
    std::string text;
    size_t pos = 0;
    int line = 1;
    int lastLine = 1;  // the line of the last token read
    std::string error;
};

// What a read expects, as a message names it: a text ("the capacity"), or a
// text with a number in it ("the weight of box " 3: "the weight of box 3";
// "the " 3 " key" ranked: "the 3rd key"). The words are put together only
// when a message is made, so a read that succeeds costs nothing for them;
// the texts must outlive the read (a temporary std::string given in the
// call does).
struct What {
    // A text reads as its What, where a read names it.
    // cppcheck-suppress noExplicitConstructor
    What(const char* text) : before(text) {}
    // cppcheck-suppress noExplicitConstructor
    What(const std::string& text) : before(text) {}
    static What numbered(std::string_view before, size_t number, std::string_view after = "") {
        return What(before, number, after, Number::Plain);
    }
    static What ranked(std::string_view before, size_t number, std::string_view after) {
        return What(before, number, after, Number::Rank);
    }
    std::string text() const;

    enum class Number { None, Plain, Rank };
    std::string_view before;
    size_t number = 0;
    std::string_view after;
    Number form = Number::None;

   private:
    What(std::string_view before, size_t number, std::string_view after, Number form)
        : before(before), number(number), after(after), form(form) {}
};

// Starts reading text from its beginning, past a byte-order mark.
void restart(Reader& reader);

// Keeps the first problem found, with its line; a problem found at the end
// of the text belongs to its last line, not to one past it. Returns false.
bool fail(Reader& reader, const std::string& message);

// True when no token is left.
bool atEnd(Reader& reader);

// A token as a message shows it: at most 20 bytes, other bytes than
// printable ASCII as \xNN, in quotes.
std::string shown(const std::string& token);

// The next token, not read: empty at the end or after a problem. The white
// space and comments before it are read.
std::string_view upcoming(Reader& reader);

// Reads a word (a token of any kind) into word.
bool readWord(Reader& reader, const What& what, std::string& word);

// Reads a whole number from low to high into value.
bool readInt(Reader& reader, const What& what, long long low, long long high, int& value);

// After the last value: anything left over is a mistake in the instance.
bool expectEnd(Reader& reader, const What& after);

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

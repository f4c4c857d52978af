// The values between the tool and a learner's program (learner_values.h).

#include "machinery/learner_values.h"

#include <cstring>

namespace compare {
namespace values {

namespace {

// Turns whole numbers, strings and lists into a flat run of bytes and back. The put overloads
// append to out; the take overloads read at the caller's offset and move it on. No type marks are
// written, so values must be taken in the order and with the types they were put. All of it rests
// on putWhole and takeWhole, and a string or list starts with an 8-byte length. A take that fails
// may already have moved at or filled part of its value, so neither is to be relied on after a
// false.
template <typename Number>
void putWhole(std::string& out, Number value) {
    char bytes[sizeof value];
    memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

template <typename Number>
bool takeWhole(const std::string& in, size_t& at, Number& value) {
    // Testing at against the size first keeps the unsigned subtraction from wrapping round to a
    // huge number.
    if (at > in.size() || in.size() - at < sizeof value) {
        return false;
    }
    memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

// A length, no more than the bytes left hold of elements of at least
// smallest bytes each.
bool takeLength(const std::string& in, size_t& at, size_t smallest, size_t& length) {
    unsigned long long count = 0;
    if (!takeWhole(in, at, count)) {
        return false;
    }
    // Dividing the bytes left, instead of multiplying count, cannot overflow: with 20 bytes left
    // and elements of 4 bytes, a count of 5 passes and 6 fails.
    if (count > (in.size() - at) / smallest) {
        return false;
    }
    length = static_cast<size_t>(count);
    return true;
}

void putLength(std::string& out, size_t length) {
    putWhole(out, static_cast<unsigned long long>(length));
}

template <typename List>
void putList(std::string& out, const List& list) {
    putLength(out, list.size());
    for (const auto& element : list) {
        put(out, element);
    }
}

template <typename Element>
bool takeList(const std::string& in, size_t& at, std::vector<Element>& list) {
    size_t length = 0;
    // An element here is itself a string or a list, so even an empty one takes the 8 bytes of its
    // own length.
    if (!takeLength(in, at, sizeof(unsigned long long), length)) {
        return false;
    }
    list.assign(length, Element());
    for (Element& element : list) {
        if (!take(in, at, element)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void put(std::string& out, int value) {
    putWhole(out, value);
}

void put(std::string& out, long long value) {
    putWhole(out, value);
}

void put(std::string& out, const std::string& value) {
    putLength(out, value.size());
    out += value;
}

void put(std::string& out, const std::vector<int>& value) {
    putLength(out, value.size());
    if (!value.empty()) {
        // The ints go in as one block, the same bytes as one by one: {7, 8} becomes the length 2
        // and 8 bytes, 16 in all.
        out.append(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(int));
    }
}

void put(std::string& out, const std::vector<std::string>& value) {
    putList(out, value);
}

void put(std::string& out, const std::vector<std::vector<int>>& value) {
    putList(out, value);
}

bool take(const std::string& in, size_t& at, int& value) {
    return takeWhole(in, at, value);
}

bool take(const std::string& in, size_t& at, long long& value) {
    return takeWhole(in, at, value);
}

bool take(const std::string& in, size_t& at, std::string& value) {
    size_t length = 0;
    if (!takeLength(in, at, 1, length)) {
        return false;
    }
    value.assign(in, at, length);
    at += length;
    return true;
}

bool take(const std::string& in, size_t& at, std::vector<int>& value) {
    size_t length = 0;
    if (!takeLength(in, at, sizeof(int), length)) {
        return false;
    }
    value.resize(length);
    if (length > 0) {
        memcpy(value.data(), in.data() + at, length * sizeof(int));
    }
    at += length * sizeof(int);
    return true;
}

bool take(const std::string& in, size_t& at, std::vector<std::string>& value) {
    return takeList(in, at, value);
}

bool take(const std::string& in, size_t& at, std::vector<std::vector<int>>& value) {
    return takeList(in, at, value);
}

}  // namespace values
}  // namespace compare

// The reference the long multiplication is checked against, in the unit
// tests and in the fuzz target: the same product formed another way.
#pragma once

#include <string>
#include <vector>

namespace decimal_reference {

// The product of two digit strings by long multiplication that carries at
// every step, so that no place ever holds more than one digit: most
// significant digit first, without leading zeros, "0" for zero.
inline std::string product(const std::string& a, const std::string& b) {
    std::vector<int> places(a.size() + b.size() + 1, 0);  // units first
    for (size_t i = 0; i < a.size(); i++) {
        const int digitA = a[a.size() - 1 - i] - '0';
        int carry = 0;
        size_t place = i;
        for (size_t j = 0; j < b.size(); j++, place++) {
            const int sum = places[place] + digitA * (b[b.size() - 1 - j] - '0') + carry;
            places[place] = sum % 10;
            carry = sum / 10;
        }
        for (; carry != 0; place++) {
            const int sum = places[place] + carry;
            places[place] = sum % 10;
            carry = sum / 10;
        }
    }
    std::string digits;
    for (size_t place = places.size(); place-- > 0;) {
        if (!digits.empty() || places[place] != 0) {
            digits += static_cast<char>('0' + places[place]);
        }
    }
    return digits.empty() ? "0" : digits;
}

}  // namespace decimal_reference

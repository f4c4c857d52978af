// A learner's long multiplication that is right. The factors are turned
// into lists of digits, units first; the product of every digit of x with
// every digit of y is added into the place of its weight, and the carry of
// each row is taken along at once, so no place ever holds more than one
// digit. The room is as long as both factors together, the most digits a
// product can have; the leading zeros are left out at the end.
//
// Cost: O(L1 L2) digit products for factors of L1 and L2 digits; O(L1 + L2)
// memory.

#include <cstddef>
#include <string>
#include <vector>

namespace {

std::vector<int> digitsOf(const std::string& number) {
    std::vector<int> digits;
    for (std::size_t k = number.size(); k-- > 0;) {
        digits.push_back(number[k] - '0');
    }
    return digits;
}

}  // namespace

std::string multiplyDigits(const std::string& x, const std::string& y) {
    const std::vector<int> a = digitsOf(x);
    const std::vector<int> b = digitsOf(y);
    std::vector<int> places(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); i++) {
        int carry = 0;
        for (std::size_t j = 0; j < b.size(); j++) {
            const int sum = places[i + j] + a[i] * b[j] + carry;
            places[i + j] = sum % 10;
            carry = sum / 10;
        }
        // The row's last carry goes on upwards, as far as it reaches.
        for (std::size_t k = i + b.size(); carry > 0; k++) {
            const int sum = places[k] + carry;
            places[k] = sum % 10;
            carry = sum / 10;
        }
    }
    std::string product;
    for (std::size_t k = places.size(); k-- > 0;) {
        if (!product.empty() || places[k] != 0) {
            product += static_cast<char>('0' + places[k]);
        }
    }
    return product.empty() ? "0" : product;
}

// Your own multiplication of long numbers, to run beside the course's:
//   ./compare multiply INSTANCE --with this-file.cpp
//
// Write multiplyDigits(): x and y are non-negative whole numbers written in
// decimal, as the instance gives them (digits '0' to '9' only, the most
// significant first, leading zeros allowed); return their product the same
// way, without leading zeros ("0" for zero).
//
// Instances: each factor 1 to 1000 digits, so the product has up to 2000:
// far beyond any built-in integer type.
//
// Judged as the course's two multiplications are: digit for digit against
// long multiplication carried at every step ("agrees", or "differs: the
// product is N").
//
// This body answers an empty string, which is no number: until you write
// your own, your row does not agree with the reference on any instance it
// checks, and a hunt finds a miss on the first instance it tries. Write
// helper functions as you need them (a recursive one that splits the
// factors, say); no main is needed.

#include <string>

std::string multiplyDigits(const std::string& x, const std::string& y) {
    static_cast<void>(x);
    static_cast<void>(y);
    return "";
}

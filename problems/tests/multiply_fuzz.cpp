// Fuzz target of the multiplication instance reader: any bytes as an
// instance. An instance it accepts has two factors of 1 to 1000 decimal
// digits; a refusal names its line. Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "multiply.cpp"

namespace {

bool isFactor(const std::string& digits) {
    if (digits.empty() || digits.size() > static_cast<size_t>(MAX_DIGITS)) {
        return false;
    }
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (!isFactor(instance.x) || !isFactor(instance.y)) {
        abort();
    }
    return 0;
}

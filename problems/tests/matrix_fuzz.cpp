// Fuzz target of the matrix-product instance reader: any bytes as an
// instance. An instance it accepts has an order of 1 to 256 and two
// matrices of that order with entries -1000 to 1000; a refusal names its
// line. Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "matrix.cpp"

namespace {

bool withinLimits(const std::vector<int>& m, int n) {
    if (m.size() != static_cast<size_t>(n) * static_cast<size_t>(n)) {
        return false;
    }
    for (int entry : m) {
        if (entry < -MAX_ENTRY || entry > MAX_ENTRY) {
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
    if (instance.n < 1 || instance.n > MAX_ORDER || !withinLimits(instance.a, instance.n) ||
        !withinLimits(instance.b, instance.n)) {
        abort();
    }
    return 0;
}

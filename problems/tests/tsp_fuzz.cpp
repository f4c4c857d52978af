// Fuzz target of the travelling-salesman instance reader: any bytes as an
// instance. An instance it accepts has 1 to 10 cities and a full matrix of
// distances within the limits; a refusal names its line. Anything else
// aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tsp.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.n < 1 || instance.n > MAX_CITIES ||
        instance.dist.size() != static_cast<size_t>(instance.n)) {
        abort();
    }
    for (const std::vector<int>& row : instance.dist) {
        if (row.size() != static_cast<size_t>(instance.n)) {
            abort();
        }
        for (int distance : row) {
            if (distance < 0 || distance > MAX_DISTANCE) {
                abort();
            }
        }
    }
    return 0;
}

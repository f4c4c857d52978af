// Fuzz target of the container-loading instance reader: any bytes as an
// instance. An instance it accepts must be within the stated limits, and a
// refusal must say which line is wrong; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cargo.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.capacity < 0 || instance.capacity > MAX_CAPACITY ||
        instance.boxes.size() > static_cast<size_t>(MAX_BOXES)) {
        abort();
    }
    for (int weight : instance.boxes) {
        if (weight < 0 || weight > MAX_WEIGHT) {
            abort();
        }
    }
    return 0;
}

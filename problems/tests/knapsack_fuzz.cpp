// Fuzz target of the knapsack instance reader: any bytes as an instance. An
// instance it accepts must be within the stated limits, and a refusal must
// say which line is wrong; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "knapsack.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.capacity < 0 || instance.capacity > MAX_NUMBER ||
        instance.weights.size() != instance.values.size() ||
        instance.weights.size() > static_cast<size_t>(MAX_ITEMS) ||
        static_cast<long long>(instance.weights.size()) * instance.capacity > MAX_CELLS) {
        abort();
    }
    for (size_t k = 0; k < instance.weights.size(); k++) {
        if (instance.weights[k] < 0 || instance.weights[k] > MAX_NUMBER || instance.values[k] < 0 ||
            instance.values[k] > MAX_NUMBER) {
            abort();
        }
    }
    return 0;
}

// Fuzz target of the change-making instance reader: any bytes as an
// instance. An instance it accepts has an amount and at least one note
// within the limits, the notes strictly descending; a refusal names its
// line. Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "change.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.amount < 0 || instance.amount > MAX_AMOUNT || instance.notes.empty() ||
        instance.notes.size() > static_cast<size_t>(MAX_NOTES)) {
        abort();
    }
    for (size_t k = 0; k < instance.notes.size(); k++) {
        if (instance.notes[k] < 1 || instance.notes[k] > MAX_AMOUNT ||
            (k > 0 && instance.notes[k] >= instance.notes[k - 1])) {
            abort();
        }
    }
    return 0;
}

// Fuzz target of the segmentation instance reader: any bytes as an
// instance. An instance it accepts holds at most 100000 gray values, each 0
// to 255; a refusal names its line. Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "segment.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.p.size() > static_cast<size_t>(MAX_VALUES)) {
        abort();
    }
    for (int value : instance.p) {
        if (value < 0 || value > 255) {
            abort();
        }
    }
    return 0;
}

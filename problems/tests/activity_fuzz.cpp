// Fuzz target of the activity instance reader: any bytes as an instance. An
// instance it accepts has at most 64 activities, each with times within the
// limits and a start no later than its finish; a refusal names its line.
// Anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "activity.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.start.size() != instance.finish.size() ||
        instance.start.size() > static_cast<size_t>(MAX_ACTIVITIES)) {
        abort();
    }
    for (size_t k = 0; k < instance.start.size(); k++) {
        if (instance.start[k] < 0 || instance.finish[k] > MAX_TIME ||
            instance.finish[k] < instance.start[k]) {
            abort();
        }
    }
    return 0;
}

// Fuzz target of the search problem's instance reader: any bytes as an
// instance. An accepted instance must have an ascending list and keys (the
// list's distinct values when it names none); a refusal must say which line
// is wrong. Anything else aborts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "search.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    const std::vector<int>& values = instance.values;
    const std::vector<int>& keys = instance.keys;
    // Every value and key it reads takes a byte of the instance at least.
    size_t read = values.size() + (instance.everyValue ? 0 : keys.size());
    if (!std::is_sorted(values.begin(), values.end()) || read > size) {
        abort();
    }
    if (instance.everyValue) {
        std::vector<int> distinct = values;
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (keys != distinct) {
            abort();
        }
    } else if (keys.empty()) {
        abort();
    }
    return 0;
}

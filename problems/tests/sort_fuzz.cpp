// Fuzz target of the sort problem's instance reader: any bytes as an
// instance. An accepted instance must be within the stated limits, and a
// generator line must give as many values as it asks for, in the order it
// names; a refusal must say which line is wrong. Anything else aborts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sort.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance)) {
        return 0;
    }
    if (instance.stackKiB < MIN_STACK_KIB || instance.stackKiB > MAX_STACK_KIB) {
        abort();
    }
    if (instance.source == Source::List) {
        // Every value takes a byte and a separator, but the last.
        if (instance.values.empty() || instance.values.size() > (size + 1) / 2) {
            abort();
        }
        return 0;
    }
    if (instance.count < 1 || instance.count > MAX_COUNT || !instance.values.empty()) {
        abort();
    }
    // Generating a long list takes a while: only the shorter ones here.
    if (instance.count > 100000) {
        return 0;
    }
    generate(instance);
    const std::vector<int>& values = instance.values;
    if (values.size() != static_cast<size_t>(instance.count)) {
        abort();
    }
    bool ordered = true;
    switch (instance.source) {
        case Source::Sorted:
            ordered = values.front() == 1 && std::is_sorted(values.begin(), values.end());
            break;
        case Source::Reversed:
            ordered = values.back() == 1 && std::is_sorted(values.rbegin(), values.rend());
            break;
        case Source::Equal:
            ordered = std::count(values.begin(), values.end(), 1) == instance.count;
            break;
        case Source::Rotated:
            // The largest first, then 1, 2, ... in order.
            ordered =
                values.front() == instance.count &&
                (values.size() == 1 || (values[1] == 1 && values.back() == instance.count - 1 &&
                                        std::is_sorted(values.begin() + 1, values.end())));
            break;
        case Source::Random:
            ordered = std::all_of(values.begin(), values.end(),
                                  [](int value) { return value >= 0 && value < RANDOM_LIMIT; });
            break;
        case Source::List:
            break;
    }
    if (!ordered) {
        abort();
    }
    return 0;
}

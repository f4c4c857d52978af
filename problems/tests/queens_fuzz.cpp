// Fuzz target of the n-queens instance reader: any bytes as an instance. A
// board size it accepts must be within the stated limits, and a refusal
// must say which line is wrong; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "queens.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int n = 0;
    if (!compare::fuzzRead(data, size, readInstance, n)) {
        return 0;
    }
    if (n < 1 || n > MAX_BOARD) {
        abort();
    }
    return 0;
}

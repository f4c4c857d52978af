// Fuzz target of the Huffman instance reader: any bytes as a text. A text it
// accepts has no NUL byte and at least two different bytes, whose counts
// add up to its length; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "huffman.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance instance;
    if (!compare::fuzzRead(data, size, readInstance, instance, false)) {
        return 0;
    }
    long total = 0;
    for (long count : instance.counts) {
        if (count <= 0) {
            abort();
        }
        total += count;
    }
    if (instance.counts.size() < 2 || instance.counts.size() > 256 ||
        static_cast<size_t>(total) != size || instance.text.find('\0') != std::string::npos) {
        abort();
    }
    return 0;
}

// Reproducible generated instances: every test seeds its own generator, so a
// failing case can be replayed from the seed in its message.
#pragma once

#include <random>
#include <vector>

namespace testsupport {

inline int randomInt(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

inline std::vector<int> randomInts(std::mt19937& rng, int count, int low, int high) {
    std::vector<int> values(static_cast<size_t>(count));
    for (int& value : values) {
        value = randomInt(rng, low, high);
    }
    return values;
}

}  // namespace testsupport

// Compares the cost of repeated addition with that of repeated
// multiplication on a 64-bit accumulator: ten timed runs of a loop of one
// thousand million additions, then ten runs of as many multiplications, each
// timed with the processor clock, and the average of one run of each kind.
//
// Method: every step of a loop updates the accumulator in a register and then
// passes it through an empty instruction that the optimiser must assume reads
// and rewrites it, so it can neither fold the loop into a closed form nor drop
// it, yet no step touches memory. The factor of the multiplication goes
// through the same empty instruction once, so the optimiser cannot know it is
// 2 and turn the multiplication into a shift or an addition.
//
// Cost: 2 x 10 x 10^9 steps in all, O(1) space. The report depends on the
// speed of the machine.

#include <cstdint>
#include <cstdio>
#include <ctime>

#if !defined(__GNUC__)
#error "op_timing needs g++ or clang++: it keeps its loops from being optimised away with GNU asm"
#endif

// After this point the optimiser knows nothing of value, which must be in a
// register here. The empty instruction emits no code. Its memory clobber
// keeps the loops between the two clock readings around them.
static inline void forgetValue(std::int64_t& value) {
    __asm__ volatile("" : "+r"(value) : : "memory");
}

void doAddition(int iterations) {
    std::int64_t result = 0;
    for (int i = 0; i < iterations; i++) {
        result += 1;
        forgetValue(result);
    }
}

// Doubles the accumulator at every step; after the 64th step it is 0 and
// stays 0. The product is formed on unsigned operands, whose wrap-around
// modulo 2^64 is defined (a signed overflow would be undefined behaviour),
// and is the same 64-bit multiplication.
void doMultiplication(int iterations) {
    std::int64_t result = 1;
    std::int64_t factor = 2;
    forgetValue(factor);
    for (int i = 0; i < iterations; i++) {
        result = static_cast<std::int64_t>(static_cast<std::uint64_t>(result) *
                                           static_cast<std::uint64_t>(factor));
        forgetValue(result);
    }
}

int main() {
    const int iterations = 1000000000;
    const int repetitions = 10;
    double totalAdditionTime = 0.0;
    double totalMultiplicationTime = 0.0;

    for (int i = 0; i < repetitions; i++) {
        clock_t begin = clock();
        doAddition(iterations);
        clock_t end = clock();
        totalAdditionTime += static_cast<double>(end - begin) / CLOCKS_PER_SEC;
    }
    printf("加法操作平均耗时: %.5f s\n", totalAdditionTime / repetitions);

    for (int i = 0; i < repetitions; i++) {
        clock_t begin = clock();
        doMultiplication(iterations);
        clock_t end = clock();
        totalMultiplicationTime += static_cast<double>(end - begin) / CLOCKS_PER_SEC;
    }
    printf("乘法操作平均耗时: %.5f s\n", totalMultiplicationTime / repetitions);
    return 0;
}

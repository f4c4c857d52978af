// Counted allocation for the programs that allocate with malloc and free:
// a test counts the calls (every block released?) and can make a chosen
// allocation fail (the program's answer to no memory). Include this header
// and the standard headers first, then the program with both names renamed:
//     #define malloc testsupport::countedMalloc
//     #define free testsupport::countedFree
//     #include "<name>.cpp"
//     #undef free
//     #undef malloc
#pragma once

#include <cstdlib>

namespace testsupport {

struct AllocationCounts {
    long mallocs = 0;     // successful calls of countedMalloc
    long frees = 0;       // calls of countedFree with a block
    long failAfter = -1;  // allocations that still succeed; negative: all do
};

inline AllocationCounts allocations;

// Starts a fresh count: every allocation succeeds until failAfter is set.
inline void resetAllocations() {
    allocations = AllocationCounts();
}

inline void* countedMalloc(size_t size) {
    if (allocations.failAfter == 0) {
        return nullptr;
    }
    if (allocations.failAfter > 0) {
        allocations.failAfter--;
    }
    void* block = std::malloc(size);
    if (block != nullptr) {
        allocations.mallocs++;
    }
    return block;
}

inline void countedFree(void* block) {
    if (block != nullptr) {
        allocations.frees++;
    }
    std::free(block);
}

}  // namespace testsupport

// The sanitized build of a learner's program (variant.h): compiled, like
// the learner's file, with AddressSanitizer and UndefinedBehaviorSanitizer.
// It counts nothing.
//
// Method: the sanitizers' runtimes write their reports to descriptor 5,
// which the tool reads when the program has ended. With g++ UBSan has a
// runtime of its own, which reads its options on its first report and
// then sends its reports to standard error, closing the descriptor set
// before (the runtimes may share it): it is woken first by a report of its
// own that it may recover from (to standard error, which is /dev/null
// here), and the descriptor is set after. When AddressSanitizer stops the program, its death
// callback finds the block that the bad address belongs to and, when that block is the storage of
// an argument of the call, sends the tool which one, so that the row can name it. The address space
// the sanitizer reserves is far beyond any limit on it, so the heap is limited here instead: the
// allocator's hooks count the bytes of the blocks alive, and a run whose
// blocks pass the limit is reported as one that ran out of memory and ends.

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include "learner/driver.h"
#include "learner/variant.h"
#include "machinery/messages.h"

// The sanitizers' interfaces, declared here as their runtimes define them
// (the headers of some compilers leave some out).
extern "C" {
void __sanitizer_set_report_fd(void* fd);
void __sanitizer_set_death_callback(void (*callback)());
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* block);
size_t __sanitizer_get_allocated_size(const volatile void* block);
void* __asan_get_report_address();
const char* __asan_locate_address(void* address, char* name, size_t size, void** region,
                                  size_t* regionSize);
void __ubsan_handle_add_overflow(void* data, std::uintptr_t left, std::uintptr_t right);
}

namespace compare_driver {

namespace {

constexpr int RESULT_FD = 3;
constexpr long REPORT_FD = 5;

const Call* watched = nullptr;
long long limitBytes = 0;
std::atomic<long long> alive{0};
std::atomic<bool> over{false};

void onMalloc(const volatile void*, size_t size) {
    long long now = alive.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    if (limitBytes > 0 && now > limitBytes && !over.exchange(true)) {
        compare::sendMessage(RESULT_FD, "report", {"memory", "", ""});
        _exit(0);
    }
}

void onFree(const volatile void* block) {
    // A block freed twice, or never allocated, is the sanitizer's to report.
    if (block != nullptr && __sanitizer_get_ownership(block) != 0) {
        alive.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)));
    }
}

// AddressSanitizer's report is written: the argument its address lies in.
void onDeath() {
    void* address = __asan_get_report_address();
    if (address == nullptr || watched == nullptr) {
        return;
    }
    char name[16];
    void* region = nullptr;
    size_t size = 0;
    const char* kind = __asan_locate_address(address, name, sizeof name, &region, &size);
    int argument = 0;
    long element = 0;
    if (kind != nullptr && std::string(kind) == "heap" && region != nullptr &&
        watched->holds(region, argument, element)) {
        compare::sendMessage(RESULT_FD, "report",
                             {"argument", std::to_string(argument), std::to_string(element)});
    }
}

// UBSan's description of an addition of ints, as the compiler makes it.
struct SourcePlace {
    const char* file;
    std::uint32_t line;
    std::uint32_t column;
};
struct TypeOfValue {
    std::uint16_t kind;  // 0: an integer
    std::uint16_t info;  // log2 of its bits, shifted left, and 1 for signed
    char name[6];
};
struct Overflow {
    SourcePlace place;
    const TypeOfValue* type;
};
const TypeOfValue INT_TYPE = {0, (5 << 1) | 1, "'int'"};
Overflow wakeOverflow = {{"compare driver", 1, 1}, &INT_TYPE};

// g++'s UBSan runtime woken by a report it recovers from.
void wakeUndefined() {
    __ubsan_handle_add_overflow(&wakeOverflow, static_cast<std::uintptr_t>(INT_MAX), 1);
}

}  // namespace

void countFunctionsOf(const char*) {}

void startCounting(int) {}

Counts stopCounting() {
    return Counts();
}

void watchMemory(const Call& call, long long heapMiB) {
    void* fd = reinterpret_cast<void*>(REPORT_FD);
    // g++'s UBSan: woken before the descriptor is set, which its waking
    // would close; its library's descriptor set too, where it keeps its own.
    void* ubsan = dlopen("libubsan.so.1", RTLD_NOLOAD | RTLD_LAZY);
    if (ubsan != nullptr) {
        wakeUndefined();
    }
    __sanitizer_set_report_fd(fd);
    if (ubsan != nullptr) {
        auto set = reinterpret_cast<void (*)(void*)>(dlsym(ubsan, "__sanitizer_set_report_fd"));
        if (set != nullptr) {
            set(fd);
        }
        dlclose(ubsan);
    }
    watched = &call;
    __sanitizer_set_death_callback(onDeath);
    limitBytes = heapMiB << 20;
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}

}  // namespace compare_driver

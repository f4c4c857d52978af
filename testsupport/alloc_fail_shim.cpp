// Allocation-failure shim for whole programs, loaded with LD_PRELOAD by the
// allocation sweep (cmake/alloc_sweep.cmake): it makes one chosen allocation
// of a run fail, as if memory had run out, and reports what the run did.
//
// Method: it defines malloc, calloc and realloc, counts every call the
// process makes from its start (the C and C++ runtimes' own calls included;
// operator new comes here through malloc), and makes call number
// ALLOC_FAIL_AT return null without allocating (a realloc that fails leaves
// its block as it was). The real work goes to glibc's __libc_malloc family,
// so no symbol lookup (which itself allocates) is needed. With ALLOC_REPORT
// set to a path, it writes "calls <count> failed <n>\n" there at exit: the
// calls made and the one it failed, 0 when it failed none.
//
// Cost: one counter step per call; the process is single-threaded.

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);

namespace {

long calls = 0;    // calls of malloc, calloc and realloc so far
long failAt = -1;  // the call to fail, 0 for none; -1 until read
long failed = 0;   // the call that was made to fail, 0 while none
const char* report = nullptr;

// True when the call just counted is the one to fail. The settings are read
// at the first call: the environment is in place before any allocation that
// comes here.
bool failThisCall() {
    calls++;
    if (failAt < 0) {
        const char* text = getenv("ALLOC_FAIL_AT");
        failAt = text != nullptr ? strtol(text, nullptr, 10) : 0;
        report = getenv("ALLOC_REPORT");
    }
    if (calls == failAt) {
        failed = calls;
        return true;
    }
    return false;
}

// Runs at exit (after main returns or exit is called), with plain system
// calls so that writing the report allocates nothing.
__attribute__((destructor)) void writeReport() {
    if (report == nullptr) {
        return;
    }
    char line[64];
    int length = snprintf(line, sizeof line, "calls %ld failed %ld\n", calls, failed);
    int file = open(report, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        return;
    }
    if (write(file, line, static_cast<size_t>(length)) != length) {
        unlink(report);  // a partial report would be read as a wrong one
    }
    close(file);
}

}  // namespace

extern "C" void* malloc(size_t size) noexcept {
    return failThisCall() ? nullptr : __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) noexcept {
    return failThisCall() ? nullptr : __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size) noexcept {
    return failThisCall() ? nullptr : __libc_realloc(block, size);
}

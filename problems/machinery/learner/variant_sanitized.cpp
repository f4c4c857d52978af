// The sanitized build of a learner's program (variant.h): AddressSanitizer
// and UndefinedBehaviorSanitizer watch the learner's file, and what they
// find is sent to the tool as a "report" before the program ends, for the
// row to say what went wrong and where.
//
// Method: the sanitizers call __asan_on_error and __ubsan_on_report when
// they find an error, before their own report; these take its facts from
// the sanitizers' interfaces (the kind, the access, the address and the
// memory around it, or the check that failed with its place in the source)
// and the stack (backtrace, as offsets into the program, which the tool
// turns into source lines). They run inside the sanitizer's report, so
// they write the message into a buffer of their own, without allocating.
// The program's processes and files stay limited (guard.cpp), so the
// sanitizers print frames unsymbolized; nothing is lost, the tool reads
// the offsets.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include "learner/variant.h"

extern "C" {
const char* __asan_get_report_description();
void* __asan_get_report_address();
int __asan_get_report_access_type();
size_t __asan_get_report_access_size();
const char* __asan_locate_address(void* address, char* name, size_t nameSize, void** region,
                                  size_t* regionSize);
void __ubsan_get_current_report_data(const char** kind, const char** message, const char** file,
                                     unsigned* line, unsigned* column, char** address);
}

namespace {

constexpr int RESULT_FD = 3;

// The program's own start, to tell its frames from the runtime's.
const void* programBase = nullptr;

// A message in the tool's framing (messages.h), built in place.
class Message {
   public:
    void field(const char* text) {
        field(text, strlen(text));
    }
    void field(const char* text, size_t length) {
        char prefix[24];
        int written = snprintf(prefix, sizeof prefix, "%zu:", length);
        append(prefix, static_cast<size_t>(written));
        append(text, length);
    }
    void number(unsigned long long value) {
        char text[24];
        int written = snprintf(text, sizeof text, "%llu", value);
        field(text, static_cast<size_t>(written));
    }
    // The frames of the stack that lie in the program, as offsets of the
    // instruction before each return address.
    void frames() {
        void* stack[64];
        int depth = backtrace(stack, 64);
        for (int k = 0; k < depth; k++) {
            Dl_info info = {};
            if (dladdr(stack[k], &info) != 0 && info.dli_fbase == programBase) {
                number(reinterpret_cast<std::uintptr_t>(stack[k]) -
                       reinterpret_cast<std::uintptr_t>(programBase) - 1);
            }
        }
    }
    void send() {
        char prefix[24];
        int written = snprintf(prefix, sizeof prefix, "%zu:", length_);
        ssize_t ignored = write(RESULT_FD, prefix, static_cast<size_t>(written));
        ignored = write(RESULT_FD, body_, length_);
        static_cast<void>(ignored);
    }

   private:
    void append(const char* text, size_t length) {
        size_t room = sizeof body_ - length_;
        length = length < room ? length : room;
        memcpy(body_ + length_, text, length);
        length_ += length;
    }

    char body_[8192] = {};
    size_t length_ = 0;
};

Message message;

// Before the learner's file runs: where the program lies, and the unwinder
// loaded (its first use allocates).
__attribute__((constructor(102))) void prepare() {
    Dl_info info = {};
    if (dladdr(reinterpret_cast<void*>(&prepare), &info) != 0) {
        programBase = info.dli_fbase;
    }
    void* stack[4];
    backtrace(stack, 4);
}

}  // namespace

extern "C" {

// report: "asan", the kind, "read" or "write", the size, where the address
// lies ("heap", "stack", ...), how it lies to the memory around it
// ("after", "before", "inside"), that memory's name (an argument's or a
// variable's, or empty) and size, then the frames.
void __asan_on_error() {
    void* address = __asan_get_report_address();
    char name[128] = "";
    void* region = nullptr;
    size_t regionSize = 0;
    const char* where = __asan_locate_address(address, name, sizeof name, &region, &regionSize);
    const void* begin = region;
    size_t bytes = regionSize;
    const char* argument = compare_driver::blockNear(address, 64, &begin, &bytes);
    if (argument != nullptr && (region == nullptr || region == begin)) {
        snprintf(name, sizeof name, "%s", argument);
        region = const_cast<void*>(begin);
        regionSize = bytes;
    }
    const char* at = static_cast<const char*>(address);
    const char* first = static_cast<const char*>(region);
    const char* relation = region == nullptr          ? ""
                           : at >= first + regionSize ? "after"
                           : at < first               ? "before"
                                                      : "inside";
    message.field("report");
    message.field("asan");
    message.field(__asan_get_report_description());
    message.field(__asan_get_report_access_type() != 0 ? "write" : "read");
    message.number(__asan_get_report_access_size());
    message.field(where != nullptr ? where : "");
    message.field(relation);
    message.field(name);
    message.number(regionSize);
    message.frames();
    message.send();
}

// report: "ubsan", the kind, the message, the file and line of the check,
// then the frames.
void __ubsan_on_report() {
    const char* kind = "";
    const char* text = "";
    const char* file = "";
    unsigned line = 0;
    unsigned column = 0;
    char* address = nullptr;
    __ubsan_get_current_report_data(&kind, &text, &file, &line, &column, &address);
    message.field("report");
    message.field("ubsan");
    message.field(kind);
    message.field(text);
    message.field(file);
    message.number(line);
    message.frames();
    message.send();
}
}

namespace compare_driver {

void countFunctionsOf(const char*) {}

void startCounting(int) {}

Counts stopCounting() {
    return Counts();
}

bool catchesFaults() {
    return false;
}

}  // namespace compare_driver

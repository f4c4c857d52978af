// Telling a stack overflow from another bad access (stack_overflow.h).

#include "machinery/stack_overflow.h"

#include <csignal>
#include <cstdint>
#include <string>

#include <sys/resource.h>

#include "machinery/messages.h"

namespace compare {

namespace {

// Set before the method runs, read by the handler.
int faultResultFd = -1;
uintptr_t stackTop = 0;  // about the start of the main stack

// Writes n in decimal into text, returns the end: the handler may not
// allocate.
char* putDecimal(char* text, unsigned long long n) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) {
        *text++ = digits[--count];
    }
    return text;
}

// On the alternate stack: says whether the fault was a stack overflow,
// then ends the child with the same signal.
void onFault(int signal, siginfo_t* info, void*) {
    uintptr_t address = reinterpret_cast<uintptr_t>(info->si_addr);
    rlimit stack = {};
    getrlimit(RLIMIT_STACK, &stack);
    uintptr_t limit = stack.rlim_cur == RLIM_INFINITY ? (uintptr_t{1} << 30)
                                                      : static_cast<uintptr_t>(stack.rlim_cur);
    // The lowest the stack may reach, and the guard gap below it.
    uintptr_t lowest = stackTop > limit ? stackTop - limit : 0;
    uintptr_t guard = uintptr_t{2} << 20;
    bool overflow =
        signal == SIGSEGV && address < stackTop && address + guard >= lowest && faultResultFd >= 0;
    if (overflow) {
        char sizeText[24];
        char* sizeEnd = putDecimal(sizeText, stack.rlim_cur == RLIM_INFINITY ? 0 : stack.rlim_cur);
        sendMessage(faultResultFd, "crash", {"overflow", std::string(sizeText, sizeEnd)});
    }
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

}  // namespace

void catchStackOverflow(int resultFd) {
    // The frame's own address, not a local's: a sanitizer may keep locals
    // on a stack of its own.
    stackTop = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    faultResultFd = resultFd;
    static char alternate[1 << 18];
    stack_t own = {};
    own.ss_sp = alternate;
    own.ss_size = sizeof alternate;
    sigaltstack(&own, nullptr);
    struct sigaction catcher = {};
    catcher.sa_sigaction = onFault;
    catcher.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&catcher.sa_mask);
    sigaction(SIGSEGV, &catcher, nullptr);
    sigaction(SIGBUS, &catcher, nullptr);
}

}  // namespace compare

// Counting how often a program's function is entered, without touching the
// program. A test compiles a copy of the program, included with main renamed
// in a source of its own, with -finstrument-functions (course_count_calls in
// testsupport/CMakeLists.txt); every function of that copy then reports its
// entry here, and the entries of the one function being watched are counted.
// The instrumented source should include no more than the program needs.
#pragma once

namespace testsupport {

// Starts a fresh count of the entries of function.
void watchCalls(const void* function);

template <typename Function>
void watchCalls(Function* function) {
    watchCalls(reinterpret_cast<const void*>(function));
}

// Stops watching and returns how many times the function was entered.
long watchedCalls();

// The most calls of the watched function open at once since watchCalls():
// the depth of its recursion.
long watchedDeepest();

}  // namespace testsupport

# Counting how often a program's function is entered, without touching the
# program: a copy of it is compiled with the compiler's function
# instrumentation, which reports every entry to the hook in
# testsupport/call_count.cpp (built without it), and call_count.h counts the
# entries of the one function being watched.  Used by the tests, the
# benchmarks and the ./compare tools; and, below, watching what a function
# compares.

add_library(course_call_count OBJECT "${PROJECT_SOURCE_DIR}/testsupport/call_count.cpp")
target_include_directories(course_call_count PUBLIC "${PROJECT_SOURCE_DIR}/testsupport")

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # The library's own functions are left out: only the programs' are counted.
  set(COURSE_INSTRUMENT_FLAGS -finstrument-functions
                              -finstrument-functions-exclude-file-list=/usr/include)
else()
  # clang instruments the library's always-inline members too, which then
  # fail to link; instrumenting after inlining avoids that, and without
  # optimisation every call of the source is still a call, to be counted.
  set(COURSE_INSTRUMENT_FLAGS -finstrument-functions-after-inlining -O0)
endif()

# course_count_calls(<target> <source>...): adds the sources to the target,
# compiled with the instrumentation (and without a shared precompiled
# header, whose flags differ), and the hook that counts.
function(course_count_calls target)
  _course_instrumented_sources(${target} "${COURSE_INSTRUMENT_FLAGS}" course_call_count ${ARGN})
endfunction()

# Adds the sources to the target, compiled with the given flags and without
# the shared precompiled header, and links the hooks' library.
function(_course_instrumented_sources target flags hooks)
  foreach(source IN LISTS ARGN)
    target_sources(${target} PRIVATE "${source}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_OPTIONS "${flags}" SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
  target_link_libraries(${target} PRIVATE ${hooks})
endfunction()

# Watching which values a program's function compares with a key: a copy of
# the program is compiled with the compiler's comparison tracing, which
# reports the operands of every integer comparison to the hooks in
# testsupport/compared_values.cpp (built without it).  clang++ traces
# comparisons only beside another kind of coverage, the guards.
add_library(course_compared_values OBJECT "${PROJECT_SOURCE_DIR}/testsupport/compared_values.cpp")
target_include_directories(course_compared_values PUBLIC "${PROJECT_SOURCE_DIR}/testsupport")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(COURSE_TRACE_COMPARISON_FLAGS -fsanitize-coverage=trace-cmp)
else()
  set(COURSE_TRACE_COMPARISON_FLAGS -fsanitize-coverage=trace-pc-guard,trace-cmp)
endif()

# course_trace_comparisons(<target> <source>...): adds the sources to the
# target, compiled with the tracing (and without a shared precompiled
# header), and the hooks that record.
function(course_trace_comparisons target)
  _course_instrumented_sources(${target} "${COURSE_TRACE_COMPARISON_FLAGS}" course_compared_values
                               ${ARGN})
endfunction()

# Counting how often a program's function is entered, without touching the
# program: a copy of it is compiled with the compiler's function
# instrumentation, which reports every entry to the hook in
# testsupport/call_count.cpp (built without it), and call_count.h counts the
# entries of the one function being watched.  Used by the tests, the
# benchmarks and the ./compare tools.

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
  foreach(source IN LISTS ARGN)
    target_sources(${target} PRIVATE "${source}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_OPTIONS "${COURSE_INSTRUMENT_FLAGS}"
                                SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
  target_link_libraries(${target} PRIVATE course_call_count)
endfunction()

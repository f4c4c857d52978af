# course_program(<name> "<what it demonstrates>" [SLOW] [REPORT_CHECK])
#
# Adds one course program, built from <chapter>/<name>.cpp, and everything
# that checks it:
#
# - its golden-output checks, one per expected report found in
#   <chapter>/expected/:
#     <name>.out             standard output of the built-in run (required)
#     <name>.<case>.out      standard output of a further case
#   and beside each .out, optionally:
#     .in                    standard input (empty when absent)
#     .err                   standard error (empty when absent)
#     .exit                  exit status (0 when absent)
#   The program runs as a real process and both streams are compared byte
#   for byte.  REPORT_CHECK replaces the built-in run's <name>.out by the
#   checker program <chapter>/tests/<name>_report.cpp (helpers in
#   testsupport/report_check.h), for reports whose
#   exact bytes legitimately vary (by platform or by machine speed): the
#   checker gets the path of the captured standard output and exits
#   non-zero, saying why, when the report is wrong.
# - its GoogleTest tests, when <chapter>/tests/<name>_test.cpp exists, and
#   its slow ones, when <chapter>/tests/<name>_slow_test.cpp exists.  A test
#   file includes the program's source with main renamed, so it tests the
#   program's own functions.
# - with COURSE_FUZZ, its libFuzzer target, when <chapter>/tests/<name>_fuzz.cpp
#   exists (see _course_fuzz_target below).
#
# SLOW labels the program's golden checks "slow" (the sanitizer and valgrind
# runs skip them).  The order of the course_program() lines is course order;
# the run command reads the name and description from these lines, so each
# call stays on one line.

set(COURSE_GOLDEN_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/golden.cmake")
set(COURSE_CATALOG_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/catalog.cmake")
set(COURSE_GLOSSARY_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/glossary.cmake")
set(COURSE_INSTALL_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/install_check.cmake")
set(COURSE_SCRIPTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/scripts_check.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/alloc_sweep.cmake")

function(course_program name description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SLOW;REPORT_CHECK" "" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "course_program(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(description STREQUAL "")
    message(FATAL_ERROR "course_program(${name}): the description is empty")
  endif()
  get_filename_component(chapter "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")

  add_executable(${name} "${dir}/${name}.cpp")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${COURSE_BIN_DIR}")
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY COURSE_PROGRAMS "${chapter}/${name}")

  set(labels ${chapter})
  if(arg_SLOW)
    list(APPEND labels slow)
  endif()
  if(COURSE_GOLDEN_TESTS)
    _course_golden_checks(${name} "${chapter}" "${labels}" ${arg_REPORT_CHECK})
  endif()
  if(COURSE_UNIT_TESTS)
    if(EXISTS "${dir}/tests/${name}_test.cpp")
      _course_unit_test(${name} ${name}_test "${chapter}")
    endif()
    if(EXISTS "${dir}/tests/${name}_slow_test.cpp")
      _course_unit_test(${name} ${name}_slow_test "${chapter};slow")
    endif()
  endif()
  if(COURSE_FUZZ AND EXISTS "${dir}/tests/${name}_fuzz.cpp")
    _course_fuzz_target(${name} "${chapter}")
  endif()
endfunction()

function(_course_golden_checks name chapter labels report_check)
  set(expected "${CMAKE_CURRENT_SOURCE_DIR}/expected")
  file(GLOB case_files CONFIGURE_DEPENDS "${expected}/${name}.*.out")
  set(cases "")
  foreach(file IN LISTS case_files)
    get_filename_component(file_name "${file}" NAME)
    string(REGEX REPLACE "^${name}\\.(.*)\\.out$" "\\1" case "${file_name}")
    list(APPEND cases "${case}")
  endforeach()
  list(SORT cases)

  set(checker "")
  if(report_check)
    set(checker ${name}_report)
    add_executable(${checker} "${CMAKE_CURRENT_SOURCE_DIR}/tests/${checker}.cpp")
    target_include_directories(${checker} PRIVATE "${PROJECT_SOURCE_DIR}/testsupport")
    set_target_properties(${checker} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${COURSE_TEST_BIN_DIR}")
  elseif(NOT EXISTS "${expected}/${name}.out")
    message(FATAL_ERROR "course_program(${name}): the expected report ${expected}/${name}.out is missing")
  endif()

  foreach(case IN ITEMS "" ${cases})
    if(case STREQUAL "")
      set(stem "${expected}/${name}")
      set(test_name "golden.${name}")
    else()
      set(stem "${expected}/${name}.${case}")
      set(test_name "golden.${name}.${case}")
    endif()
    set(args "-DPROGRAM=$<TARGET_FILE:${name}>"
             "-DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/golden/${test_name}")
    if(case STREQUAL "" AND checker)
      list(APPEND args "-DCHECKER=$<TARGET_FILE:${checker}>")
    else()
      list(APPEND args "-DEXPECTED_OUT=${stem}.out")
    endif()
    course_golden_companions("${stem}" args)
    course_golden_test(${test_name} "${labels}" ${args})
    course_alloc_sweep(${name} "${case}" "${labels}" ${args})
  endforeach()
endfunction()

# Appends to the list <out_var> the golden.cmake arguments that the
# companions of the expected report <stem>.out give: .args (the command
# line, one argument a line), .in, .err and .exit; and valgrind, in the
# memcheck build.
function(course_golden_companions stem out_var)
  set(args ${${out_var}})
  if(EXISTS "${stem}.args")
    list(APPEND args "-DARGS_FILE=${stem}.args")
  endif()
  if(EXISTS "${stem}.in")
    list(APPEND args "-DINPUT=${stem}.in")
  endif()
  if(EXISTS "${stem}.err")
    list(APPEND args "-DEXPECTED_ERR=${stem}.err")
  endif()
  set(exit_status 0)
  if(EXISTS "${stem}.exit")
    file(STRINGS "${stem}.exit" exit_status LIMIT_COUNT 1)
  endif()
  list(APPEND args "-DEXPECTED_EXIT=${exit_status}")
  if(COURSE_MEMCHECK)
    list(APPEND args "-DVALGRIND=${COURSE_VALGRIND}")
  endif()
  set(${out_var} ${args} PARENT_SCOPE)
endfunction()

# Registers the golden check <test_name> with the golden.cmake arguments
# that follow the labels.
function(course_golden_test test_name labels)
  add_test(NAME ${test_name} COMMAND ${CMAKE_COMMAND} ${ARGN} -P "${COURSE_GOLDEN_SCRIPT}"
           WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
  set_tests_properties(${test_name} PROPERTIES LABELS "${labels};golden" TIMEOUT 600
                       FAIL_REGULAR_EXPRESSION "golden check failed: ")
  set_property(GLOBAL APPEND PROPERTY COURSE_TEST_LABELS ${labels} golden)
endfunction()

function(_course_unit_test program target labels)
  add_executable(${target} "${CMAKE_CURRENT_SOURCE_DIR}/tests/${target}.cpp")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE course_testsupport GTest::gtest GTest::gtest_main)
  target_precompile_headers(${target} REUSE_FROM course_test_pch)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${COURSE_TEST_BIN_DIR}")
  gtest_discover_tests(${target} TEST_PREFIX "${program}." DISCOVERY_MODE PRE_TEST)
  # The labels go on the discovered cases in ctest's own context, after the
  # discovery: gtest_discover_tests' PROPERTIES would split the list of labels
  # into separate property names.
  set(properties "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
  file(WRITE "${properties}" "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} "
                             "PROPERTIES LABELS \"${labels};unit\" TIMEOUT 600)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties}")
  set_property(GLOBAL APPEND PROPERTY COURSE_TEST_LABELS ${labels} unit)
endfunction()

# The fuzz target <chapter>/tests/<name>_fuzz.cpp defines
# LLVMFuzzerTestOneInput and, like a unit test, includes the program's source
# with main renamed; it aborts when a check of its own fails.  It is built
# with libFuzzer, ASan and UBSan into fuzz-bin/, and its test fuzz.<name>
# runs it for COURSE_FUZZ_SECONDS, starting from the program's example
# inputs (its expected/*.in files); any crash, sanitizer report, leak or
# failed check fails the test and leaves the input that caused it in the
# test's folder of the build tree.
function(_course_fuzz_target program chapter)
  set(target ${program}_fuzz)
  add_executable(${target} "${CMAKE_CURRENT_SOURCE_DIR}/tests/${target}.cpp")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}"
                                               "${CMAKE_SOURCE_DIR}/testsupport")
  target_compile_options(${target} PRIVATE ${COURSE_FUZZ_FLAGS})
  target_link_options(${target} PRIVATE ${COURSE_FUZZ_FLAGS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz-bin")

  set(work "${CMAKE_CURRENT_BINARY_DIR}/fuzz/${program}")
  file(GLOB seeds CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/expected/${program}.in"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/expected/${program}.*.in")
  file(MAKE_DIRECTORY "${work}/corpus")
  if(seeds)
    file(COPY ${seeds} DESTINATION "${work}/corpus")
  endif()
  add_test(NAME fuzz.${program}
           COMMAND ${target} -max_total_time=${COURSE_FUZZ_SECONDS} -timeout=10
                   "-artifact_prefix=${work}/" "${work}/corpus"
           WORKING_DIRECTORY "${work}")
  math(EXPR timeout "${COURSE_FUZZ_SECONDS} + 300")
  set_tests_properties(fuzz.${program} PROPERTIES LABELS "${chapter};fuzz" TIMEOUT ${timeout})
endfunction()

# Checks of the collection as a whole: the README's catalog and the run
# command's --list show exactly the programs the build knows, in course
# order, every test label (and every label the README names) selects some
# test, the README's glossary has every label of the expected reports, installing puts exactly those programs into bin/, and the scripts
# refuse what they do not know and name the packages they miss.
function(course_add_collection_checks)
  get_property(programs GLOBAL PROPERTY COURSE_PROGRAMS)
  string(REPLACE ";" "," programs "${programs}")
  get_property(labels GLOBAL PROPERTY COURSE_TEST_LABELS)
  list(REMOVE_DUPLICATES labels)
  string(REPLACE ";" "," labels "${labels}")
  # Labels of tests this configuration does not build.
  set(absent "")
  if(NOT COURSE_UNIT_TESTS)
    list(APPEND absent unit)
  endif()
  if(NOT COURSE_FUZZ)
    list(APPEND absent fuzz)
  endif()
  if(NOT COURSE_ALLOC_SWEEP)
    list(APPEND absent alloc)
  endif()
  if(NOT UNIX)
    list(APPEND absent compare)
  endif()
  string(REPLACE ";" "," absent "${absent}")
  add_test(NAME catalog
           COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${programs}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
                   "-DLABELS=${labels}" "-DABSENT_LABELS=${absent}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
                   "-DCTEST=${CMAKE_CTEST_COMMAND}" -P "${COURSE_CATALOG_SCRIPT}")
  set_tests_properties(catalog PROPERTIES LABELS "catalog")
  add_test(NAME glossary
           COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${programs}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
                   -P "${COURSE_GLOSSARY_SCRIPT}")
  set_tests_properties(glossary PROPERTIES LABELS "catalog")
  add_test(NAME install
           COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${programs}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
                   "-DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX}" -P "${COURSE_INSTALL_SCRIPT}")
  set_tests_properties(install PROPERTIES LABELS "catalog")
  add_test(NAME scripts
           COMMAND ${CMAKE_COMMAND} "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
                   "-DWORK=${CMAKE_BINARY_DIR}/scripts-check" "-DCTEST=${CMAKE_CTEST_COMMAND}"
                   -P "${COURSE_SCRIPTS_SCRIPT}")
  set_tests_properties(scripts PROPERTIES LABELS "catalog")
endfunction()

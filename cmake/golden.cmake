# Golden-output check of one program, run as `cmake -P golden.cmake`.
#
# Runs PROGRAM as a real process, with the arguments in ARGS_FILE (one a
# line, none when not given) and standard input from INPUT (empty when not
# given), and compares its standard output with EXPECTED_OUT and its
# standard error with EXPECTED_ERR (empty when not given) byte for byte,
# with no folding of line ends or white space, and its exit status with
# EXPECTED_EXIT.  With CHECKER instead of EXPECTED_OUT, the checker program
# judges the captured standard output; where the system reports it (Linux),
# the processor time of the run is written beside it, in seconds, to the
# file cpu_seconds, for reports that state times.  With VALGRIND, the
# program runs under memcheck and any error or leak fails the check.  The
# captured streams stay in the folder ACTUAL for inspection.
#
# Each fault prints a plain line starting "golden check failed: " and then
# what shows it (a unified diff, the memcheck log).  The script itself ends
# normally, since message(FATAL_ERROR) would frame the verdict as an error
# of the build: the test fails on that line (its FAIL_REGULAR_EXPRESSION).

cmake_minimum_required(VERSION 3.25)

foreach(required IN ITEMS PROGRAM ACTUAL EXPECTED_EXIT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "golden.cmake: ${required} is not set")
  endif()
endforeach()
if(NOT DEFINED EXPECTED_OUT AND NOT DEFINED CHECKER)
  message(FATAL_ERROR "golden.cmake: neither EXPECTED_OUT nor CHECKER is set")
endif()

file(REMOVE_RECURSE "${ACTUAL}")
file(MAKE_DIRECTORY "${ACTUAL}")
set(empty "${ACTUAL}/empty")
file(WRITE "${empty}" "")
if(NOT DEFINED INPUT)
  set(INPUT "${empty}")
endif()
if(NOT DEFINED EXPECTED_ERR)
  set(EXPECTED_ERR "${empty}")
endif()

set(arguments "")
if(DEFINED ARGS_FILE)
  file(STRINGS "${ARGS_FILE}" arguments)
endif()
set(command "${PROGRAM}" ${arguments})
# Every block still allocated at exit is an error, unless the caller names
# fewer kinds of leak.
if(NOT DEFINED VALGRIND_LEAK_KINDS)
  set(VALGRIND_LEAK_KINDS all)
endif()
if(VALGRIND)
  set(valgrind_log "${ACTUAL}/valgrind.log")
  set(command "${VALGRIND}" --quiet --error-exitcode=101 --leak-check=full
              --show-leak-kinds=${VALGRIND_LEAK_KINDS}
              --errors-for-leak-kinds=${VALGRIND_LEAK_KINDS} "--log-file=${valgrind_log}"
              "${PROGRAM}" ${arguments})
endif()

# The processor time the run used, user and system, in seconds, for checkers
# of reports that state times (Linux: the children's times of this process,
# in clock ticks of 1/100 s, before and after the run).
function(children_cpu_ticks result)
  file(READ "/proc/self/stat" stat)
  # The fields after the command name in parentheses; cutime and cstime are
  # the 14th and 15th of them.
  string(REGEX REPLACE "^.*\\) " "" fields "${stat}")
  string(REPLACE " " ";" fields "${fields}")
  list(GET fields 13 user)
  list(GET fields 14 system)
  math(EXPR ticks "${user} + ${system}")
  set(${result} ${ticks} PARENT_SCOPE)
endfunction()
set(measure_cpu FALSE)
if(DEFINED CHECKER AND EXISTS "/proc/self/stat")
  set(measure_cpu TRUE)
  children_cpu_ticks(ticks_before)
endif()

execute_process(
  COMMAND ${command}
  INPUT_FILE "${INPUT}"
  OUTPUT_FILE "${ACTUAL}/stdout"
  ERROR_FILE "${ACTUAL}/stderr"
  RESULT_VARIABLE status)

if(measure_cpu)
  children_cpu_ticks(ticks_after)
  math(EXPR ticks "${ticks_after} - ${ticks_before}")
  math(EXPR whole "${ticks} / 100")
  math(EXPR hundredths "${ticks} % 100 + 100")
  string(SUBSTRING "${hundredths}" 1 2 hundredths)
  file(WRITE "${ACTUAL}/cpu_seconds" "${whole}.${hundredths}\n")
endif()

find_program(DIFF diff)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(failed FALSE)

function(report_failure text)
  message("golden check failed: ${text}")
  set(failed TRUE PARENT_SCOPE)
endfunction()

# Sets out_var to the number of leading bytes the two files share, by
# bisection over their hexadecimal text.
function(common_prefix_bytes first second out_var)
  file(READ "${first}" first_hex HEX)
  file(READ "${second}" second_hex HEX)
  string(LENGTH "${first_hex}" first_length)
  string(LENGTH "${second_hex}" second_length)
  if(first_length LESS second_length)
    math(EXPR high "${first_length} / 2")
  else()
    math(EXPR high "${second_length} / 2")
  endif()
  set(low 0)
  while(low LESS high)
    math(EXPR middle "(${low} + ${high} + 1) / 2")
    math(EXPR digits "${middle} * 2")
    string(SUBSTRING "${first_hex}" 0 ${digits} first_prefix)
    string(SUBSTRING "${second_hex}" 0 ${digits} second_prefix)
    if(first_prefix STREQUAL second_prefix)
      set(low ${middle})
    else()
      math(EXPR high "${middle} - 1")
    endif()
  endwhile()
  set(${out_var} ${low} PARENT_SCOPE)
endfunction()

function(compare_stream stream expected actual)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${actual}"
                  RESULT_VARIABLE differ)
  if(NOT differ)
    return()
  endif()
  file(SIZE "${expected}" expected_size)
  file(SIZE "${actual}" actual_size)
  if("${expected}" STREQUAL "${empty}")
    report_failure("${stream} is not empty (${actual_size} bytes)")
    file(READ "${actual}" text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    message("${text}")
    set(failed TRUE PARENT_SCOPE)
    return()
  endif()
  common_prefix_bytes("${expected}" "${actual}" same)
  math(EXPR first_difference "${same} + 1")
  set(where "first difference at byte ${first_difference}")
  if(same EQUAL expected_size)
    string(APPEND where ", after the expected ${expected_size} bytes")
  elseif(same EQUAL actual_size)
    string(APPEND where ", where the output stops")
  endif()
  file(RELATIVE_PATH shown "${source_dir}" "${expected}")
  if(shown MATCHES "^\\.\\./")
    set(shown "${expected}")
  endif()
  report_failure("${stream} differs from ${shown} (${where})")
  if(DIFF)
    # Through message(), so that the diff and the verdicts share one stream.
    execute_process(COMMAND "${DIFF}" -u --text --label "expected ${stream}"
                            --label "actual ${stream}" "${expected}" "${actual}"
                    OUTPUT_VARIABLE difference)
    string(REGEX REPLACE "\n$" "" difference "${difference}")
    message("${difference}")
  else()
    file(READ "${actual}" text)
    message("actual ${stream}:\n${text}")
  endif()
  set(failed TRUE PARENT_SCOPE)
endfunction()

if(DEFINED CHECKER)
  execute_process(COMMAND "${CHECKER}" "${ACTUAL}/stdout" RESULT_VARIABLE verdict
                  OUTPUT_VARIABLE reasons ERROR_VARIABLE reasons)
  if(NOT verdict EQUAL 0)
    get_filename_component(checker_name "${CHECKER}" NAME)
    report_failure("standard output fails its report check (${checker_name})")
    string(REGEX REPLACE "\n$" "" reasons "${reasons}")
    message("${reasons}")
  endif()
else()
  compare_stream("standard output" "${EXPECTED_OUT}" "${ACTUAL}/stdout")
endif()
compare_stream("standard error" "${EXPECTED_ERR}" "${ACTUAL}/stderr")

if(NOT "${status}" STREQUAL "${EXPECTED_EXIT}")
  report_failure("exit status ${status}, expected ${EXPECTED_EXIT}")
endif()
if(VALGRIND)
  file(READ "${valgrind_log}" valgrind_report)
  if(NOT valgrind_report STREQUAL "")
    report_failure("valgrind memcheck reports errors")
    string(REGEX REPLACE "\n+$" "" valgrind_report "${valgrind_report}")
    message("${valgrind_report}")
  endif()
endif()

if(failed)
  message("the captured streams are in ${ACTUAL}")
endif()

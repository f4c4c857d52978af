# Golden-output check of one program, run as `cmake -P golden.cmake`.
#
# Runs PROGRAM as a real process, with the arguments ARGS (a list, none when
# not given) and standard input from INPUT (empty when not given), and
# compares its standard output with EXPECTED_OUT and its standard error with
# EXPECTED_ERR (empty when not given) byte for byte, with no folding of line
# ends or white space, and its exit status with EXPECTED_EXIT.  With CHECKER
# instead of EXPECTED_OUT, the checker program judges the captured standard
# output; where the system reports it (Linux), the processor time of the run
# is written beside it, in seconds, to the file cpu_seconds, for reports
# that state times.  With VALGRIND, the program runs under memcheck and any
# error or leak fails the check.  The captured streams stay in the folder
# ACTUAL for inspection.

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

set(command "${PROGRAM}" ${ARGS})
# Every block still allocated at exit is an error, unless the caller names
# fewer kinds of leak.
if(NOT DEFINED VALGRIND_LEAK_KINDS)
  set(VALGRIND_LEAK_KINDS all)
endif()
if(VALGRIND)
  set(valgrind_log "${ACTUAL}/valgrind.log")
  set(command "${VALGRIND}" --quiet --error-exitcode=101 --leak-check=full
              --show-leak-kinds=${VALGRIND_LEAK_KINDS}
              --errors-for-leak-kinds=${VALGRIND_LEAK_KINDS} "--log-file=${valgrind_log}" "${PROGRAM}" ${ARGS})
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
find_program(CMP cmp)
set(failed FALSE)

function(compare_stream stream expected actual)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${actual}"
                  RESULT_VARIABLE differ)
  if(NOT differ)
    return()
  endif()
  message("---- ${stream} differs from the expected ${expected}")
  if(CMP)
    execute_process(COMMAND "${CMP}" "${expected}" "${actual}")
  endif()
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u --text --label "expected ${stream}"
                            --label "actual ${stream}" "${expected}" "${actual}")
  else()
    file(READ "${actual}" text)
    message("actual ${stream}:\n${text}")
  endif()
  set(failed TRUE PARENT_SCOPE)
endfunction()

if(DEFINED CHECKER)
  execute_process(COMMAND "${CHECKER}" "${ACTUAL}/stdout" RESULT_VARIABLE verdict)
  if(NOT verdict EQUAL 0)
    message("---- standard output fails its report check (${CHECKER})")
    set(failed TRUE)
  endif()
else()
  compare_stream("standard output" "${EXPECTED_OUT}" "${ACTUAL}/stdout")
endif()
compare_stream("standard error" "${EXPECTED_ERR}" "${ACTUAL}/stderr")

if(NOT "${status}" STREQUAL "${EXPECTED_EXIT}")
  message("---- exit status: expected ${EXPECTED_EXIT}, got ${status}")
  set(failed TRUE)
endif()
if(VALGRIND)
  file(READ "${valgrind_log}" valgrind_report)
  if(NOT valgrind_report STREQUAL "")
    message("---- valgrind memcheck reports:\n${valgrind_report}")
    set(failed TRUE)
  endif()
endif()

if(failed)
  message(FATAL_ERROR "golden check of ${PROGRAM} failed; captured streams are in ${ACTUAL}")
endif()

# The allocation sweep: every program, run once for each allocation it
# makes, with that one allocation failing.
#
# Included by CourseProgram.cmake, this file builds the shim
# testsupport/alloc_fail_shim.cpp (loaded with LD_PRELOAD, it fails the n-th
# call of malloc, calloc or realloc and reports the calls of the run) and
# defines course_alloc_sweep(), which registers the test alloc.<name> with
# the labels alloc and the program's own.  Run as `cmake -P`, the same file
# is the sweep of one program (see the second half).
#
# The shim replaces the allocator, which AddressSanitizer and valgrind
# replace too, and it needs glibc: the sweep exists only in builds without
# either, on a glibc system, with the golden checks (it judges the runs
# against their expected reports).

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(COURSE_ALLOC_SWEEP_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
  set(COURSE_ALLOC_SWEEP OFF)
  if(COURSE_GOLDEN_TESTS AND NOT COURSE_SANITIZE AND NOT COURSE_MEMCHECK AND NOT COURSE_FUZZ
     AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles([[
      #include <cstddef>
      extern "C" void* __libc_malloc(std::size_t size);
      int main() { return __libc_malloc(1) == nullptr; }
    ]] COURSE_HAVE_LIBC_MALLOC)
    if(COURSE_HAVE_LIBC_MALLOC)
      set(COURSE_ALLOC_SWEEP ON)
      add_library(course_alloc_shim MODULE "${PROJECT_SOURCE_DIR}/testsupport/alloc_fail_shim.cpp")
      set_target_properties(course_alloc_shim PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${COURSE_TEST_BIN_DIR}")
    endif()
  endif()

  # course_alloc_sweep(<name> <case> <labels> <golden arguments>...): called
  # by each golden check of the program <name> with the arguments of its
  # golden.cmake run; the check of the built-in run (case "") gets a sweep
  # of that same run, judged the same way.
  function(course_alloc_sweep name case labels)
    if(NOT COURSE_ALLOC_SWEEP OR NOT case STREQUAL "")
      return()
    endif()
    add_test(NAME alloc.${name}
             COMMAND ${CMAKE_COMMAND} ${ARGN} "-DSHIM=$<TARGET_FILE:course_alloc_shim>"
                     "-DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
                     "-DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/alloc/${name}"
                     -P "${COURSE_ALLOC_SWEEP_SCRIPT}")
    set_tests_properties(alloc.${name} PROPERTIES LABELS "${labels};alloc" TIMEOUT 600)
    if("slow" IN_LIST labels)
      # The sweep of a slow program lasts as long as its run: start it first.
      set_tests_properties(alloc.${name} PROPERTIES COST 1000)
    endif()
  endfunction()
  return()
endif()

# ---- The sweep of one program, run as `cmake -P alloc_sweep.cmake` ----
#
# PROGRAM, SHIM, ACTUAL (a folder for the captured runs), EXPECTED_EXIT,
# EXPECTED_OUT or CHECKER, and optionally INPUT and EXPECTED_ERR, as for
# golden.cmake; SOURCE_DIR, the source tree, and SOURCE, the program's
# source, which a failure of the normal run names (an edited instance is the
# usual cause).  Run n fails allocation n; run 0 fails none: it must be the
# normal run (its report, its standard error, its exit status), and the
# shim's report of it gives the count of allocations, N.  Runs 1 .. N must
# each either
#   - end as the normal run did (the C and C++ runtimes do without some of
#     their own allocations, such as a stream's buffer), or
#   - write exactly "Memory allocation failed\n" to standard error and exit
#     with status 1, its standard output a prefix of the normal report:
#     what it printed before it ran out, and nothing else.
# Anything else (an abort, a crash, another message or status, a garbled
# report) fails the sweep; every offending run is listed and its streams
# stay in ACTUAL/<n>/.  The runs go in parallel batches: first runs 0, 1
# and 2 (every run makes at least the runtimes' two allocations, the C++
# exception pool and the output buffer), then up to batch_size at a time,
# so that op_timing, of two allocations but 15 s a run, takes one run's
# time.

if(NOT DEFINED PROGRAM OR NOT DEFINED SHIM OR NOT DEFINED ACTUAL OR NOT DEFINED EXPECTED_EXIT
   OR (NOT DEFINED EXPECTED_OUT AND NOT DEFINED CHECKER))
  message(FATAL_ERROR "alloc_sweep.cmake needs PROGRAM, SHIM, ACTUAL, EXPECTED_EXIT, and "
                      "EXPECTED_OUT or CHECKER")
endif()
set(batch_size 8)
if(NOT DEFINED SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

file(REMOVE_RECURSE "${ACTUAL}")
file(MAKE_DIRECTORY "${ACTUAL}")
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()
set(expected_err "")
if(DEFINED EXPECTED_ERR)
  file(READ "${EXPECTED_ERR}" expected_err HEX)
endif()
string(HEX "Memory allocation failed\n" failure_err)

# Runs the program under the shim once for each n of the arguments, all at
# the same time, with the streams, the exit status and the shim's report
# of run n in ACTUAL/<n>/.  The shell's status of a run ended by a signal
# is 128 + the signal (134 for an abort).
set(batch_script [[
program=$1 shim=$2 input=$3 dir=$4
shift 4
for n; do
  mkdir -p "$dir/$n"
  (
    ALLOC_FAIL_AT=$n ALLOC_REPORT="$dir/$n/report" LD_PRELOAD="$shim" \
      "$program" <"$input" >"$dir/$n/stdout" 2>"$dir/$n/stderr"
    echo $? >"$dir/$n/status"
    times >"$dir/$n/times"
  ) &
done
wait
]])
function(run_batch)
  execute_process(COMMAND sh -c "${batch_script}" sh "${PROGRAM}" "${SHIM}" "${INPUT}"
                          "${ACTUAL}" ${ARGN}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the runs of ${PROGRAM} could not be started (${status})")
  endif()
endfunction()

# Reads run n: sets run_status, run_out and run_err (the streams in hex),
# run_calls and run_failed (from the shim's report, empty without one).
function(read_run n)
  set(dir "${ACTUAL}/${n}")
  file(STRINGS "${dir}/status" status LIMIT_COUNT 1)
  file(READ "${dir}/stdout" out HEX)
  file(READ "${dir}/stderr" err HEX)
  set(calls "")
  set(failed "")
  if(EXISTS "${dir}/report")
    file(READ "${dir}/report" report)
    if(report MATCHES "^calls ([0-9]+) failed ([0-9]+)\n$")
      set(calls "${CMAKE_MATCH_1}")
      set(failed "${CMAKE_MATCH_2}")
    endif()
  endif()
  set(run_status "${status}" PARENT_SCOPE)
  set(run_out "${out}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
  set(run_calls "${calls}" PARENT_SCOPE)
  set(run_failed "${failed}" PARENT_SCOPE)
endfunction()

# Sets report_ok: whether the standard output of run n is the normal
# report (the expected one, or one its checker accepts).
function(check_report n out)
  if(DEFINED CHECKER)
    # The processor time of the run, for checkers of reports that state
    # times: the second line of the shell's times, user then system.
    file(STRINGS "${ACTUAL}/${n}/times" times)
    list(GET times 1 children)
    set(tenths 0)
    string(REGEX MATCHALL "[0-9]+m[0-9]+\\.[0-9]" parts "${children}")
    foreach(part IN LISTS parts)
      string(REGEX MATCH "^([0-9]+)m([0-9]+)\\.([0-9])$" part "${part}")
      math(EXPR tenths "${tenths} + (${CMAKE_MATCH_1} * 60 + ${CMAKE_MATCH_2}) * 10 + ${CMAKE_MATCH_3}")
    endforeach()
    math(EXPR whole "${tenths} / 10")
    math(EXPR tenth "${tenths} % 10")
    file(WRITE "${ACTUAL}/${n}/cpu_seconds" "${whole}.${tenth}\n")
    execute_process(COMMAND "${CHECKER}" "${ACTUAL}/${n}/stdout"
                    OUTPUT_VARIABLE verdict ERROR_VARIABLE verdict RESULT_VARIABLE status)
    if(status EQUAL 0)
      set(report_ok TRUE PARENT_SCOPE)
    else()
      message("---- run ${n}: the report fails its check (${CHECKER}):\n${verdict}")
      set(report_ok FALSE PARENT_SCOPE)
    endif()
  else()
    file(READ "${EXPECTED_OUT}" expected HEX)
    if(out STREQUAL expected)
      set(report_ok TRUE PARENT_SCOPE)
    else()
      set(report_ok FALSE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# The first batch, with the normal run, which gives the count.
set(last 2)
run_batch(0 1 2)
read_run(0)
set(normal_out "${run_out}")
check_report(0 "${run_out}")
# What differs, in words.
set(differences "")
if(NOT report_ok)
  if(DEFINED CHECKER)
    list(APPEND differences "its report fails its check")
  else()
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${EXPECTED_OUT}")
    list(APPEND differences "its standard output is not the report in ${shown}")
  endif()
endif()
if(NOT run_err STREQUAL expected_err)
  if(expected_err STREQUAL "")
    list(APPEND differences "it wrote to standard error, where the normal run writes nothing")
  else()
    list(APPEND differences "its standard error is not the expected one")
  endif()
endif()
if(NOT run_status STREQUAL EXPECTED_EXIT)
  list(APPEND differences "it exited with status ${run_status}, not ${EXPECTED_EXIT}")
endif()
if(run_calls STREQUAL "" OR NOT run_failed STREQUAL "0")
  list(APPEND differences "the shim wrote no report of its calls (the run did not end by exit)")
endif()
if(differences)
  list(JOIN differences "; " differences)
  set(edited "")
  if(DEFINED SOURCE AND NOT run_calls STREQUAL "")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${SOURCE}")
    string(CONCAT edited "The golden and allocation checks expect the instance built into the "
                         "program: if ${shown} was edited (to try another instance), its golden "
                         "check fails too, and `git checkout -- ${shown}` restores it. ")
  endif()
  message(FATAL_ERROR "the run of ${PROGRAM} under the shim, failing no allocation, is not the "
                      "normal run: ${differences}. ${edited}Its streams are in ${ACTUAL}/0.")
endif()
set(count "${run_calls}")

set(offenders "")
set(normal_ends 0)
set(failure_ends 0)
set(n 1)
while(n LESS_EQUAL count)
  if(n GREATER last)
    # The next batch.
    math(EXPR last "${n} + ${batch_size} - 1")
    if(last GREATER count)
      set(last ${count})
    endif()
    set(batch "")
    foreach(next RANGE ${n} ${last})
      list(APPEND batch ${next})
    endforeach()
    run_batch(${batch})
  endif()
  read_run(${n})
  file(READ "${ACTUAL}/${n}/stderr" err_text LIMIT 300)
  set(why "")
  if(run_failed STREQUAL "")
    string(CONCAT why "exit status ${run_status} and no shim report (the run did not end by "
                      "exit), standard error: ${err_text}")
  elseif(NOT run_failed STREQUAL n)
    # The runs are alike up to the failed call, so every one reaches it.
    set(why "the run made ${run_calls} calls and failed call ${run_failed}")
  elseif(run_status STREQUAL "1" AND run_err STREQUAL failure_err)
    string(LENGTH "${run_out}" length)
    string(SUBSTRING "${normal_out}" 0 ${length} normal_prefix)
    if(run_out STREQUAL normal_prefix)
      math(EXPR failure_ends "${failure_ends} + 1")
    else()
      set(why "its standard output is not a prefix of the normal report")
    endif()
  elseif(run_status STREQUAL EXPECTED_EXIT AND run_err STREQUAL expected_err)
    check_report(${n} "${run_out}")
    if(report_ok)
      math(EXPR normal_ends "${normal_ends} + 1")
    else()
      set(why "it ended as the normal run but with another report")
    endif()
  else()
    set(why "exit status ${run_status}, standard error: ${err_text}")
  endif()
  if(NOT why STREQUAL "")
    message("---- failing allocation ${n} of ${count}: ${why}")
    list(APPEND offenders ${n})
  endif()
  math(EXPR n "${n} + 1")
endwhile()

get_filename_component(program_name "${PROGRAM}" NAME)
message("${program_name}: ${count} allocations; failing each, ${failure_ends} runs stopped with "
        "\"Memory allocation failed\" and status 1, ${normal_ends} ended normally")
if(offenders)
  list(LENGTH offenders offending)
  list(JOIN offenders ", " offenders)
  message(FATAL_ERROR "${offending} of the ${count} failed allocations of ${PROGRAM} end the run "
                      "otherwise (allocations ${offenders}); captured runs are in ${ACTUAL}")
endif()

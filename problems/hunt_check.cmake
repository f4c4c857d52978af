# One hunt case: ./compare PROBLEM --hunt METHOD finds an instance on which
# METHOD misses; a second run with the same seed finds the same one; the
# instance saved, run through the tool as a file, shows the miss in
# METHOD's row (ROW, a regular expression); shrinking the saved instance
# again takes no step, so no single shrinking step gives a smaller one that
# still misses; and where EXPECTED names a file, the instance is that one,
# worked out by hand.
# Run as cmake -DPROGRAM=<tool> -DMETHOD=<name or row> -DROW=<regex>
#   [-DEXPECTED=<file>] [-DKEEP=<part> -DKEEP_FILE=<file>] -DWORK=<folder>
#   -P hunt_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(keep "")
if(DEFINED KEEP)
  set(keep --keep "${KEEP}" "${KEEP_FILE}")
endif()

function(fail message)
  message(FATAL_ERROR "hunt check failed: ${message}")
endfunction()

foreach(run IN ITEMS first second)
  execute_process(COMMAND "${PROGRAM}" --hunt "${METHOD}" --no-times --seed 7 --budget 300
                          --save "${WORK}/${run}.txt" ${keep}
                  OUTPUT_VARIABLE out_${run} ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status MATCHES "^[01]$" OR NOT err STREQUAL "")
    fail("--hunt ${METHOD}: exit ${status}, stderr '${err}'")
  endif()
  string(REPLACE "${WORK}/${run}.txt" "FILE" out_${run} "${out_${run}}")
endforeach()
if(NOT out_first MATCHES "\nfound after [^\n]*\n\nthe instance ")
  fail("--hunt ${METHOD} found nothing:\n${out_first}")
endif()
if(NOT out_first STREQUAL out_second)
  fail("the same seed gave two reports:\n${out_first}\n---\n${out_second}")
endif()
file(READ "${WORK}/first.txt" first)
file(READ "${WORK}/second.txt" second)
if(NOT first STREQUAL second)
  fail("the same seed saved two instances: '${first}' and '${second}'")
endif()
if(DEFINED EXPECTED)
  file(READ "${EXPECTED}" expected)
  if(NOT first STREQUAL expected)
    fail("found '${first}', the smallest is '${expected}'")
  endif()
endif()

execute_process(COMMAND "${PROGRAM}" "${WORK}/first.txt" --no-times OUTPUT_VARIABLE table
                RESULT_VARIABLE status)
string(REGEX MATCH "\n${ROW}[^\n]*" row "${table}")
if(row STREQUAL "")
  fail("the saved instance shows no miss of '${ROW}':\n${table}")
endif()
if(NOT out_first MATCHES "\n${ROW}")
  fail("the hunt's own table lacks the miss:\n${out_first}")
endif()

set(keep_saved "")
if(DEFINED KEEP)
  set(keep_saved --keep "${KEEP}")
endif()
execute_process(COMMAND "${PROGRAM}" --hunt "${METHOD}" --shrink "${WORK}/first.txt" --no-times
                        ${keep_saved} OUTPUT_VARIABLE shrunk RESULT_VARIABLE status)
if(NOT shrunk MATCHES "\nfound after 1 instance [^\n]*, the instance given, shrunk in 0 steps: ")
  fail("the saved instance still shrinks:\n${shrunk}")
endif()
file(REMOVE_RECURSE "${WORK}")

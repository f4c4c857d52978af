# Checks of the ./compare script that need no build: --list names every
# problem of problems/CMakeLists.txt, in order, with its programs and its
# instance format; an unknown problem and an unknown option are refused
# with a message and exit status 2, before anything is built.
# Run as cmake -DSOURCE_DIR=... -DPROBLEMS=a,b,c -P compare_script.cmake.

string(REPLACE "," ";" problems "${PROBLEMS}")
set(script "${SOURCE_DIR}/compare")

execute_process(COMMAND bash "${script}" --list OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "./compare --list exited with ${status}")
endif()
set(listed "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([a-z_]+) +[a-z]")
    list(APPEND listed "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ +instance: .")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "./compare --list: unexpected line '${line}'")
  endif()
endforeach()
if(NOT listed STREQUAL problems)
  message(FATAL_ERROR "./compare --list shows '${listed}', the build has '${problems}'")
endif()

foreach(arguments IN ITEMS "no_such_problem" "--no-such-option")
  execute_process(COMMAND bash "${script}" ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT err MATCHES "^compare: unknown (problem|option) '${arguments}'")
    message(FATAL_ERROR "./compare ${arguments}: exit ${status}, stderr '${err}'")
  endif()
endforeach()

# Checks of the ./compare script that need no build: --list names every
# problem of problems/CMakeLists.txt, in order, with its programs and its
# instance format; an unknown problem (with the problems it may mean), a
# pattern in place of a problem name, an unknown option and an argument
# after --list are refused with a message and exit status 2, before
# anything is built.
# Run as cmake -DSOURCE_DIR=<root> -DPROBLEMS=a,b,c -P compare_script.cmake.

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

# Refusals, before anything is built: exit status 2, standard error that
# matches the pattern, nothing on standard output.  The problem name is
# taken as written ('.*' and 'knap*' are no patterns), and a near miss gets
# the problem it may mean.
function(refused pattern)
  execute_process(COMMAND bash "${script}" ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "${pattern}")
    string(JOIN " " arguments ${ARGN})
    message(FATAL_ERROR "./compare ${arguments}: exit ${status} (expected 2), stdout '${out}', "
                        "stderr '${err}', expected to match '${pattern}'")
  endif()
endfunction()
refused("^compare: unknown problem 'no_such_problem' \\(\\./compare --list shows them all\\)\n$"
        no_such_problem)
refused("^compare: unknown option '--no-such-option'\n" --no-such-option)
refused("^compare: unknown problem '\\.\\*' \\(" ".*" --example)
refused("^compare: unknown problem 'knap\\*' \\(" "knap*")
refused("^compare: unknown problem 'knapsak'; did you mean knapsack\\? \\(\\./compare --list shows them all\\)\n$"
        knapsak)
refused("^compare: --list takes nothing after it, not 'extra' [^\n]*\n$" --list extra)

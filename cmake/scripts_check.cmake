# Checks of the scripts' command lines and of the golden check's report, run
# as `cmake -P scripts_check.cmake` with SOURCE_DIR (the source tree), WORK (a
# scratch folder), BUILD_DIR (the build tree) and CTEST:
#
# - `check --help` exits 0 and names every test preset of CMakePresets.json;
#   an unknown preset, and -L or -R without its value, are refused in one
#   line that names it, exit status 2;
# - an unknown program of `run` and an unknown preset get the names they
#   may have meant, and the suggestions of scripts/common.sh on a table of
#   near misses, prefixes and parts;
# - the package check of scripts/common.sh, with dpkg-query, apt-get and
#   sudo replaced through PATH by stand-ins: a missing package gives one
#   line naming it and the apt-get command, status 1; nothing missing,
#   silence and status 0; with installing asked for, apt-get installs just
#   the missing package;
# - golden.cmake on a report that differs: a plain first line naming the
#   fault and the first differing byte, no "CMake Error", and the golden
#   tests' FAIL_REGULAR_EXPRESSION matches it; on a matching report, silence;
# - the allocation sweep of a program whose report differs (as after an
#   edit of its instance) says what differs and names the source to restore.

cmake_minimum_required(VERSION 3.25)

find_program(BASH bash)
if(NOT BASH)
  message("bash is missing: nothing to check")
  return()
endif()
set(failed FALSE)

function(expect_match what text pattern)
  if(NOT text MATCHES "${pattern}")
    message("---- ${what}: expected to match\n  ${pattern}\ngot:\n${text}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

function(expect_status what status expected)
  if(NOT status STREQUAL expected)
    message("---- ${what}: exit status ${status}, expected ${expected}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# check --help names every test preset.
execute_process(COMMAND "${BASH}" "${SOURCE_DIR}/check" --help
                OUTPUT_VARIABLE usage ERROR_VARIABLE usage RESULT_VARIABLE status)
expect_status("check --help" "${status}" 0)
file(READ "${SOURCE_DIR}/CMakePresets.json" presets_json)
string(JSON count LENGTH "${presets_json}" testPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${presets_json}" testPresets ${index} name)
  string(JSON hidden ERROR_VARIABLE no_hidden GET "${presets_json}" testPresets ${index} hidden)
  if(NOT hidden)
    expect_match("check --help names the preset ${name}" "${usage}" "\n +${name} ")
  endif()
endforeach()

# An unknown preset: one line, status 2, before any build.
execute_process(COMMAND "${BASH}" "${SOURCE_DIR}/check" nosuch
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
expect_status("check nosuch" "${status}" 2)
expect_match("check nosuch" "${output}" "^check: unknown preset 'nosuch' \\(presets: [^\n]*\\)\n$")

# Unknown names get what they may have meant, in one line, status 2, before
# any build: a name that a program's name holds, a near miss of a preset.
function(expect_refusal pattern script)
  execute_process(COMMAND "${BASH}" "${SOURCE_DIR}/${script}" ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  string(JOIN " " shown ${script} ${ARGN})
  expect_status("${shown}" "${status}" 2)
  expect_match("${shown}" "${output}" "${pattern}")
  set(failed ${failed} PARENT_SCOPE)
endfunction()
expect_refusal("^run: unknown program 'huffman'; did you mean huffman_text_codec, huffman_preorder or huffman_weight_bits\\? \\(\\./run --list shows them all\\)\n$"
               run huffman)
expect_refusal("^run: unknown program 'nosuch' \\(\\./run --list shows them all\\)\n$" run nosuch)
expect_refusal("^run: --list takes nothing after it, not 'extra'\n$" run --list extra)
expect_refusal("^check: unknown preset 'clagn'; did you mean clang\\? \\(presets: [^\n]*\\)\n$"
               check clagn)
expect_refusal("^check: -L needs a label after it \\(\\./check --help shows the usage\\)\n$" check -L)
expect_refusal("^check: -R needs a test name after it [^\n]*\n$" check default -R)

# The suggestions of scripts/common.sh among a few candidates.
set(candidates knapsack_dp_table knapsack_backtrack op_timing tsp_backtrack Clang)
function(expect_suggestion name expected)
  execute_process(
    COMMAND "${BASH}" -c [[source "$1"; shift; course_suggest "$@"]] suggest
            "${SOURCE_DIR}/scripts/common.sh" "${name}" ${candidates}
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected OR NOT error STREQUAL "")
    message("---- course_suggest ${name}: '${output}' (status ${status}, '${error}'), expected "
            "'${expected}'")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()
expect_suggestion(knapsak "knapsack_dp_table or knapsack_backtrack")  # a slip in a part
expect_suggestion(knapsack_back knapsack_backtrack)                   # a prefix
expect_suggestion(back_knap knapsack_backtrack)                       # every part, in any order
expect_suggestion(op op_timing)                                       # a prefix of two characters
expect_suggestion(tsp_bactrak tsp_backtrack)                          # two slips
expect_suggestion(tsp_bktrk "")                                       # four slips
expect_suggestion(clang Clang)                                        # letter case
expect_suggestion(cl Clang)
expect_suggestion(c "")                                               # one character: nothing
expect_suggestion(x_y "")

# Stand-ins: dpkg-query reports FAKE_INSTALLED, and what apt-get installed,
# as installed; apt-get and sudo write what they were asked to the log, and
# apt-get install marks its packages installed.
set(bin "${WORK}/bin")
set(log "${WORK}/apt.log")
set(state "${WORK}/installed")
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${bin}/dpkg-query"
     "#!/bin/sh\nfor package in $FAKE_INSTALLED $(cat '${state}' 2>/dev/null); do echo \"$package:ii \"; done\n")
file(WRITE "${bin}/apt-get"
     "#!/bin/sh\necho \"apt-get $*\" >>'${log}'\n[ \"$1\" = install ] || exit 0\nfor word; do case $word in -*|install) ;; *) echo \"$word\" >>'${state}' ;; esac; done\n")
file(WRITE "${bin}/sudo" "#!/bin/sh\nexec \"$@\"\n")
file(CHMOD "${bin}/dpkg-query" "${bin}/apt-get" "${bin}/sudo" PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Runs course_require INSTALL for the default preset with FAKE_INSTALLED.
function(require install installed out_output out_status)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "PATH=${bin}:$ENV{PATH}" "FAKE_INSTALLED=${installed}"
            "${BASH}" -c [[course_program=check; source "$1"; course_require "$2" ./check "./check --install-deps" default]]
            require "${SOURCE_DIR}/scripts/common.sh" ${install}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  set(${out_output} "${output}" PARENT_SCOPE)
  set(${out_status} "${status}" PARENT_SCOPE)
endfunction()

require(0 "cmake g++ python3 binutils gdb" output status)
expect_status("a missing package" "${status}" 1)
expect_match("a missing package" "${output}"
             "^check: \\./check needs libgtest-dev, which is not installed; install it with: (sudo )?apt-get install libgtest-dev \\(or: \\./check --install-deps\\)\n$")

require(0 "cmake g++ python3 binutils gdb libgtest-dev" output status)
expect_status("nothing missing" "${status}" 0)
expect_match("nothing missing" "${output}" "^$")

require(1 "cmake g++ python3 binutils gdb" output status)
expect_status("installing" "${status}" 0)
file(READ "${log}" asked)
expect_match("installing" "${asked}"
             "^apt-get update -qq\n(env DEBIAN_FRONTEND=noninteractive )?apt-get install -y -qq --no-install-recommends libgtest-dev( ninja-build)?\n$")

# The golden check's report, and the pattern on which its tests fail.
file(WRITE "${WORK}/program" "#!/bin/sh\necho hello world\n")
file(CHMOD "${WORK}/program" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${WORK}/expected/sample.out" "hello there\n")
file(WRITE "${WORK}/expected/right.out" "hello world\n")
execute_process(COMMAND "${CTEST}" --test-dir "${BUILD_DIR}" -N --show-only=json-v1 -L "^golden$"
                OUTPUT_VARIABLE tests_json RESULT_VARIABLE status)
expect_status("ctest --show-only" "${status}" 0)
set(pattern "")
string(JSON count ERROR_VARIABLE no_tests LENGTH "${tests_json}" tests 0 properties)
if(count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${tests_json}" tests 0 properties ${index} name)
    if(name STREQUAL "FAIL_REGULAR_EXPRESSION")
      string(JSON pattern GET "${tests_json}" tests 0 properties ${index} value 0)
    endif()
  endforeach()
endif()
if(pattern STREQUAL "")
  message("---- the golden tests have no FAIL_REGULAR_EXPRESSION: a failed check would pass")
  set(failed TRUE)
endif()
foreach(case IN ITEMS sample right)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${WORK}/program"
                          "-DACTUAL=${WORK}/actual" "-DEXPECTED_OUT=${WORK}/expected/${case}.out"
                          -DEXPECTED_EXIT=0 -P "${SOURCE_DIR}/cmake/golden.cmake"
                  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
  set(${case}_report "${report}")
endforeach()
expect_match("a differing report" "${sample_report}"
             "^golden check failed: standard output differs from [^\n]*/expected/sample\\.out \\(first difference at byte 7\\)\n--- expected standard output\n")
if(sample_report MATCHES "CMake Error" OR NOT sample_report MATCHES "${pattern}")
  message("---- a differing report says CMake Error or escapes the tests' pattern '${pattern}':\n${sample_report}")
  set(failed TRUE)
endif()
expect_match("a matching report" "${right_report}" "^$")

# The allocation sweep of a program whose report is not the expected one
# (as after an edit of its instance) says so in words and names its source.
set(shim "${BUILD_DIR}/test-bin/libcourse_alloc_shim.so")
if(EXISTS "${shim}")
  # bash, unlike a small sh, allocates: the shim counts its calls.
  file(WRITE "${WORK}/edited" "#!${BASH}\necho hello world\n")
  file(CHMOD "${WORK}/edited" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${WORK}/edited" "-DSHIM=${shim}"
                          "-DACTUAL=${WORK}/alloc" "-DEXPECTED_OUT=${WORK}/expected/sample.out"
                          -DEXPECTED_EXIT=0 "-DSOURCE=${WORK}/ch9/program.cpp" "-DSOURCE_DIR=${WORK}"
                          -P "${SOURCE_DIR}/cmake/alloc_sweep.cmake"
                  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
  string(REGEX REPLACE "[ \n]+" " " report "${report}")
  if(status EQUAL 0)
    message("---- the allocation sweep of a program with another report passes")
    set(failed TRUE)
  endif()
  expect_match("the allocation sweep of an edited program" "${report}"
               "failing no allocation, is not the normal run: its standard output is not the report in expected/sample\\.out\\. The golden and allocation checks expect the instance built into the program: if ch9/program\\.cpp was edited .*`git checkout -- ch9/program\\.cpp` restores it")
endif()

if(failed)
  message(FATAL_ERROR "scripts check failed")
endif()

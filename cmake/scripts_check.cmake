# Checks of the scripts' command lines and of the golden check's report, run
# as `cmake -P scripts_check.cmake` with SOURCE_DIR (the source tree), WORK (a
# scratch folder), BUILD_DIR (the build tree) and CTEST:
#
# - `check --help` exits 0 and names every test preset of CMakePresets.json;
#   `run --help` and `compare --help` give their header comments, whole;
#   an unknown preset, and -L or -R without its value, are refused in one
#   line that names it, exit status 2;
# - an unknown program of `run` (an empty name too) and an unknown preset
#   get the names they may have meant, and the suggestions of
#   scripts/common.sh on a table of near misses, prefixes and parts;
# - the package check of scripts/common.sh, with dpkg-query, apt-get, id
#   and sudo replaced through PATH by stand-ins: a missing package (one dpkg
#   has never heard of, or knows as not installed) gives one line naming it
#   and the apt-get command, status 1; nothing missing, silence and status
#   0; with installing asked for, apt-get installs just the missing
#   package, and what is still missing after it (a package the sources
#   lack, an install that installs nothing, no apt-get, no root and no
#   sudo) is named in one line, status 1; .ci/run asks for the packages
#   of every preset and stops there when they cannot be installed;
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

# The usage of run and compare is the header comment of each, all of it and
# nothing after it.
foreach(script run compare)
  execute_process(COMMAND "${BASH}" "${SOURCE_DIR}/${script}" --help
                  OUTPUT_VARIABLE usage ERROR_VARIABLE usage RESULT_VARIABLE status)
  expect_status("${script} --help" "${status}" 0)
  set(usage_${script} "${usage}")
endforeach()
expect_match("run --help" "${usage_run}"
             "^Builds and runs the course's programs\\.\n.*output that cannot be written\\)\\.\n$")
expect_match("compare --help" "${usage_compare}"
             "^Runs every method of one problem on your own instance, side by side\\.\n.*\ncannot be written\\)\\.\n$")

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
# An empty name (a list cannot hold one, so not through expect_refusal).
execute_process(COMMAND "${BASH}" "${SOURCE_DIR}/run" cross_stars ""
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
expect_status("run cross_stars ''" "${status}" 2)
expect_match("run cross_stars ''" "${output}"
             "^run: unknown program '' \\(\\./run --list shows them all\\)\n$")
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

# Stand-ins, in folders that make up the whole PATH of the runs below:
# - dpkg-query knows the packages of FAKE_INSTALLED and those apt-get
#   installed ("ii"), and those of FAKE_KNOWN as not installed ("un"); of
#   any other package it has never heard, and says so on standard error and
#   exits 1 at the end, as Debian's does;
# - apt-get writes what it was asked to the log; its install marks its
#   packages installed (FAKE_APT unset), installs nothing and succeeds
#   (FAKE_APT=nothing), or installs nothing and fails as for a package the
#   sources do not have (FAKE_APT=fail); its update exits
#   FAKE_UPDATE_STATUS;
# - id -u prints FAKE_UID (0, root, unless set); sudo runs its command;
#   ninja is there, so that Ninja is not wanted.
# The folder "tools" has them all but sudo, "sudo" has sudo, "bare" lacks
# apt-get and ninja; each has the few commands the scripts call besides.
set(log "${WORK}/apt.log")
set(state "${WORK}/installed")
file(REMOVE_RECURSE "${WORK}")
function(stand_in folder name text)
  file(WRITE "${WORK}/${folder}/${name}" "#!/bin/sh\n${text}")
  file(CHMOD "${WORK}/${folder}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
set(dpkg_query [[
status=0
for package; do
  case $package in -*) continue ;; esac
  if grep -qx "$package" 'STATE' 2>/dev/null || case " $FAKE_INSTALLED " in *" $package "*) true ;; *) false ;; esac; then
    echo "$package:ii "
  elif case " $FAKE_KNOWN " in *" $package "*) true ;; *) false ;; esac; then
    echo "$package:un "
  else
    echo "dpkg-query: no packages found matching $package" >&2
    status=1
  fi
done
exit $status
]])
string(REPLACE "STATE" "${state}" dpkg_query "${dpkg_query}")
set(apt_get [[
echo "apt-get $*" >>'LOG'
[ "$1" = install ] || exit "${FAKE_UPDATE_STATUS:-0}"
for word; do
  case $word in
    -* | install) ;;
    *)
      case ${FAKE_APT:-} in
        "") echo "$word" >>'STATE' ;;
        fail) echo "E: Unable to locate package $word" >&2 ;;
      esac
      ;;
  esac
done
[ "${FAKE_APT:-}" != fail ] || exit 100
]])
string(REPLACE "LOG" "${log}" apt_get "${apt_get}")
string(REPLACE "STATE" "${state}" apt_get "${apt_get}")
foreach(folder IN ITEMS tools bare)
  stand_in(${folder} dpkg-query "${dpkg_query}")
  stand_in(${folder} id "echo \"\${FAKE_UID:-0}\"\n")
  foreach(command IN ITEMS cat dirname env grep nproc sed tr)
    find_program(real_${command} ${command} REQUIRED)
    file(CREATE_LINK "${real_${command}}" "${WORK}/${folder}/${command}" SYMBOLIC)
  endforeach()
endforeach()
stand_in(tools apt-get "${apt_get}")
stand_in(tools ninja "exit 0\n")
stand_in(sudo sudo "exec \"$@\"\n")

# Runs COMMAND... with PATH made of the FOLDERS (a list) and the
# environment ENV (a list of NAME=VALUE), from an empty log and no package
# installed by apt-get.
function(with_stand_ins folders env out_output out_status)
  file(REMOVE "${log}" "${state}")
  list(TRANSFORM folders PREPEND "${WORK}/")
  string(JOIN ":" path ${folders})
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${path}" ${env} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  set(${out_output} "${output}" PARENT_SCOPE)
  set(${out_status} "${status}" PARENT_SCOPE)
endfunction()

# What apt-get was asked, "" when it was not run.
function(read_log out)
  set(text "")
  if(EXISTS "${log}")
    file(READ "${log}" text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# expect_require(WHAT FOLDERS ENV INSTALL STATUS OUTPUT [ASKED]): runs
# course_require INSTALL for the default preset as ./check calls it, with
# the options of every script, and expects the exit status, the output
# (a pattern) and what apt-get was asked (a pattern; "" when it must not
# run; left out, not checked).  The snippet has no semicolon: ARGN would
# split it there.
function(expect_require what folders env install expected_status expected_output)
  with_stand_ins("${folders}" "${env}" output status
    "${BASH}" -c [[
set -euo pipefail
course_program=check
source "$1"
course_require "$2" ./check "./check --install-deps" default
]] require "${SOURCE_DIR}/scripts/common.sh" ${install})
  expect_status("${what}" "${status}" "${expected_status}")
  expect_match("${what}" "${output}" "${expected_output}")
  if(ARGC GREATER 6)
    read_log(asked)
    expect_match("${what}: apt-get was asked" "${asked}" "${ARGV6}")
  endif()
  set(failed ${failed} PARENT_SCOPE)
endfunction()

# Every package of the default preset but libgtest-dev, which dpkg has
# never heard of (as on a fresh machine) or knows as not installed.
set(all_but_gtest "FAKE_INSTALLED=cmake g++ python3 binutils gdb")
set(asked_gtest "^apt-get update -qq\napt-get install -y -qq --no-install-recommends libgtest-dev\n$")
foreach(known IN ITEMS "" libgtest-dev)
  expect_require("a missing package (known to dpkg: '${known}')" "tools;sudo"
                 "${all_but_gtest};FAKE_KNOWN=${known}" 0 1
                 "^check: \\./check needs libgtest-dev, which is not installed; install it with: apt-get install libgtest-dev \\(or: \\./check --install-deps\\)\n$"
                 "^$")
endforeach()
expect_require("nothing missing" "tools;sudo" "${all_but_gtest} libgtest-dev" 0 0 "^$")

# Installing: apt-get is asked for just what is missing, and afterwards
# every package is checked; what is still missing is named in one line. A
# source that cannot be updated does not stop the install. Without apt-get
# (and Ninja, which is then wanted too), or without root and sudo, nothing
# is tried.
expect_require("installing" "tools;sudo" "${all_but_gtest}" 1 0
               "^check: installing libgtest-dev\n$" "${asked_gtest}")
expect_require("installing after a failed update" "tools;sudo"
               "${all_but_gtest};FAKE_UPDATE_STATUS=100" 1 0 "^check: installing libgtest-dev\n$"
               "${asked_gtest}")
expect_require("installing a package the sources lack" "tools;sudo"
               "${all_but_gtest};FAKE_APT=fail" 1 1
               "^check: installing libgtest-dev\nE: Unable to locate package libgtest-dev\ncheck: after apt-get install, libgtest-dev is still not installed \\(apt-get's messages above say why\\)\n$"
               "${asked_gtest}")
expect_require("an install that installs nothing" "tools;sudo"
               "FAKE_INSTALLED=cmake g++ python3 binutils;FAKE_APT=nothing" 1 1
               "^check: installing libgtest-dev gdb\ncheck: after apt-get install, libgtest-dev and gdb are still not installed \\(apt-get reported no failure\\)\n$")
expect_require("installing without apt-get" "bare" "${all_but_gtest}" 1 1
               "^check: installing needs apt-get \\(Debian or Ubuntu\\); install libgtest-dev and ninja-build by hand\n$")
expect_require("installing without root or sudo" "tools" "${all_but_gtest};FAKE_UID=1000" 1 1
               "^check: installing libgtest-dev needs root, and sudo is not installed; run as root: apt-get install libgtest-dev\n$"
               "^$")

# .ci/run on a machine that has none of its packages, from sources that
# have none of them: it asks apt-get for every package that every preset,
# the static analysis and the page tests need, then stops in one line
# before anything else runs.
set(ci_packages cmake g++ libgtest-dev python3 binutils gdb clang valgrind libclang-rt-dev
                libbenchmark-dev clang-format clang-tidy cppcheck chromium nodejs)
string(JOIN " " ci_list ${ci_packages})
list(POP_BACK ci_packages ci_last)
string(JOIN ", " ci_named ${ci_packages})
stand_in(tools npm "echo 'npm: the stand-in was run' >&2; exit 1\n")
with_stand_ins("tools;sudo" "FAKE_APT=fail" output status "${BASH}" "${SOURCE_DIR}/.ci/run")
expect_status(".ci/run without packages" "${status}" 1)
string(REPLACE "+" "\\+" ci_pattern "${ci_named} and ${ci_last}")
string(REPLACE "+" "\\+" ci_list "${ci_list}")
expect_match(".ci/run without packages" "${output}"
             "^ci: installing ${ci_list}\n(E: [^\n]*\n)+ci: after apt-get install, ${ci_pattern} are still not installed \\(apt-get's messages above say why\\)\n$")
read_log(asked)
expect_match(".ci/run without packages" "${asked}"
             "^apt-get update -qq\napt-get install -y -qq --no-install-recommends ${ci_list}\n$")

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

# Catalog check, run as `cmake -P catalog.cmake`: the README's catalog table
# and `run --list` must show exactly the programs of the build (PROGRAMS, a
# comma-separated list of chapter/name in course order), in the same order.
# And each label the build gives its tests (LABELS, comma-separated), and
# each label the README names (in "-L <label>" or "label `<label>`") but
# ABSENT_LABELS, must select at least one test of the build tree BUILD_DIR,
# as `CTEST -N -L` sees it.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" programs "${PROGRAMS}")
set(failed FALSE)

function(expect_same_programs source actual)
  if(NOT actual STREQUAL programs)
    string(REPLACE ";" "\n  " want "${programs}")
    string(REPLACE ";" "\n  " got "${actual}")
    message("---- ${source} does not list the programs of the build in course order\n"
            "expected:\n  ${want}\ngot:\n  ${got}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# README rows look like: | ch4 | `huffman_text_codec` | what it demonstrates |
file(STRINGS "${SOURCE_DIR}/README.md" rows REGEX "^\\| *[a-z0-9]+ *\\| *`[a-z0-9_]+` *\\|")
set(readme "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| *([a-z0-9]+) *\\| *`([a-z0-9_]+)`.*" "\\1/\\2" entry "${row}")
  list(APPEND readme "${entry}")
endforeach()
expect_same_programs("README.md's catalog" "${readme}")

find_program(BASH bash)
if(BASH)
  execute_process(COMMAND "${BASH}" "${SOURCE_DIR}/run" --list
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message("---- run --list failed with status ${status}")
    set(failed TRUE)
  endif()
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(listed "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^([a-z0-9]+) +([a-z0-9_]+) .*" "\\1/\\2" entry "${line}")
    list(APPEND listed "${entry}")
  endforeach()
  expect_same_programs("run --list" "${listed}")
endif()

if(DEFINED LABELS)
  string(REPLACE "," ";" labels "${LABELS}")
  string(REPLACE "," ";" absent "${ABSENT_LABELS}")
  file(STRINGS "${SOURCE_DIR}/README.md" mentions REGEX "-L [a-z0-9_]+|label `[a-z0-9_]+`")
  foreach(line IN LISTS mentions)
    string(REGEX MATCHALL "-L [a-z0-9_]+|label `[a-z0-9_]+`" found "${line}")
    foreach(mention IN LISTS found)
      string(REGEX REPLACE "^(-L |label `)([a-z0-9_]+)`?$" "\\2" label "${mention}")
      if(NOT label IN_LIST absent)
        list(APPEND labels "${label}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES labels)
  foreach(label IN LISTS labels)
    execute_process(COMMAND "${CTEST}" --test-dir "${BUILD_DIR}" -N -L "^${label}$"
                    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT listing MATCHES "Total Tests: ([0-9]+)")
      message("---- ctest -N -L ${label} failed with status ${status}:\n${listing}")
      set(failed TRUE)
    elseif(CMAKE_MATCH_1 EQUAL 0)
      message("---- the label ${label} selects no test (ctest -N -L ${label})")
      set(failed TRUE)
    endif()
  endforeach()
endif()

if(failed)
  message(FATAL_ERROR "catalog check failed")
endif()

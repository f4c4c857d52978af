# Catalog check, run as `cmake -P catalog.cmake`: the README's catalog table
# and `run --list` must show exactly the programs of the build (PROGRAMS, a
# comma-separated list of chapter/name in course order), in the same order.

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

if(failed)
  message(FATAL_ERROR "catalog check failed")
endif()

# Install check, run as `cmake -P install_check.cmake`: installing the build
# BUILD_DIR into a fresh prefix puts exactly the programs (PROGRAMS, a
# comma-separated list of chapter/name) into bin/, and nothing else.

set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with status ${status}")
endif()

string(REPLACE "," ";" programs "${PROGRAMS}")
set(expected "")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  list(APPEND expected "bin/${name}${SUFFIX}")
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
list(SORT installed)
file(REMOVE_RECURSE "${prefix}")

if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " want "${expected}")
  string(REPLACE ";" "\n  " got "${installed}")
  message(FATAL_ERROR "the install holds other files than the programs\nexpected:\n  ${want}\ngot:\n  ${got}")
endif()

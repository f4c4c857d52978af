# Glossary check, run as `cmake -P glossary.cmake` with SOURCE_DIR and
# PROGRAMS (a comma-separated list of chapter/name): every label that an
# expected report of a program prints (<chapter>/expected/<name>.out and
# <name>.<case>.out) has a row in the README's "Glossary of the reports"
# that names the program.
#
# A label here is a run of Chinese text: each stretch of a report's line
# that holds no ASCII character and no full-width colon or comma (："，").
# That is the words before a colon (最大价值为 of "最大价值为：120") and the
# fixed words around the numbers (需要, 元面值 and 枚 of "需要100元面值0枚").
# A glossary row is "| labels | meaning | programs |": its labels are
# written in backticks with N for a number (`需要N元面值N枚`) and split into
# runs the same way, and its programs are the names in backticks of its
# last cell.  A run of a report must be a whole run of a row that names
# the report's program: a new program, or a new label, cannot go without
# its English.  Every program a row names must be one of the build.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" programs "${PROGRAMS}")
set(failed FALSE)

# Sets <out_var> to the Chinese runs of text.
function(chinese_runs text out_var)
  string(REPLACE "：" " " text "${text}")
  string(REPLACE "，" " " text "${text}")
  string(REGEX MATCHALL "[^ -~\t]+" runs "${text}")
  set(${out_var} "${runs}" PARENT_SCOPE)
endfunction()

# The glossary's rows: for row k, row_<k>_runs and row_<k>_programs.
file(STRINGS "${SOURCE_DIR}/README.md" readme ENCODING UTF-8)
set(in_glossary FALSE)
set(rows 0)
set(names "")
foreach(line IN LISTS readme)
  if(line MATCHES "^## ")
    if(line STREQUAL "## Glossary of the reports")
      set(in_glossary TRUE)
    else()
      set(in_glossary FALSE)
    endif()
  elseif(in_glossary AND line MATCHES "^\\| *(`[^|]*`) *\\|[^|]*\\| *([^|]*[^ |]) *\\|$")
    set(labels "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "`[a-z0-9_]+`" named "${CMAKE_MATCH_2}")
    string(REPLACE "`" "" named "${named}")
    chinese_runs("${labels}" row_${rows}_runs)
    set(row_${rows}_programs "${named}")
    foreach(name IN LISTS named)
      if(NOT name IN_LIST names)
        list(APPEND names "${name}")
      endif()
    endforeach()
    math(EXPR rows "${rows} + 1")
  endif()
endforeach()
if(rows EQUAL 0)
  message(FATAL_ERROR "README.md has no section \"## Glossary of the reports\" with rows "
                      "\"| `label` | meaning | `program` |\"")
endif()
math(EXPR last_row "${rows} - 1")

set(known "")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  list(APPEND known "${name}")
endforeach()
foreach(name IN LISTS names)
  if(NOT name IN_LIST known)
    message("---- the glossary names `${name}`, which is no program of the build")
    set(failed TRUE)
  endif()
endforeach()

set(checked 0)
foreach(program IN LISTS programs)
  get_filename_component(chapter "${program}" DIRECTORY)
  get_filename_component(name "${program}" NAME)
  file(GLOB reports "${SOURCE_DIR}/${chapter}/expected/${name}.out"
                    "${SOURCE_DIR}/${chapter}/expected/${name}.*.out")
  set(reported "")
  foreach(report IN LISTS reports)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${report}")
    file(STRINGS "${report}" lines ENCODING UTF-8)
    foreach(line IN LISTS lines)
      chinese_runs("${line}" runs)
      foreach(run IN LISTS runs)
        if(run IN_LIST reported)
          continue()
        endif()
        list(APPEND reported "${run}")
        math(EXPR checked "${checked} + 1")
        set(listed FALSE)
        set(named FALSE)
        foreach(row RANGE ${last_row})
          if(run IN_LIST row_${row}_runs)
            set(listed TRUE)
            if(name IN_LIST row_${row}_programs)
              set(named TRUE)
            endif()
          endif()
        endforeach()
        if(NOT listed)
          message("---- the label '${run}' of ${shown} (in the line '${line}') is not in the "
                  "README's glossary: add a row for it")
          set(failed TRUE)
        elseif(NOT named)
          message("---- the label '${run}' of ${shown} is in the README's glossary, but no row "
                  "of it names `${name}`")
          set(failed TRUE)
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(failed)
  message(FATAL_ERROR "glossary check failed")
endif()
message("glossary: ${rows} rows; ${checked} labels of the expected reports, each with its program")

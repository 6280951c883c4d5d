# Fails when a C++ file under src/, tests/ or bench/ is not laid out as
# .clang-format says, and gives the command that lays it out.
#   cmake -DSOURCE_DIR=<checkout> -DCLANG_FORMAT=<clang-format> -P scripts/check_format.cmake
# Every .cpp and .h file there is checked, tracked or not: the build compiles
# them all.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format-14 clang-format REQUIRED)
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h")
list(SORT files)

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(result EQUAL 0)
  list(LENGTH files count)
  message(STATUS "Format: ${count} files as .clang-format lays them out.")
  return()
endif()

# The files clang-format names ("src/x.cpp:12:5: error: code should be clang-formatted").
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: (error|warning): code should be clang-formatted" places "${output}")
set(unformatted "")
foreach(place IN LISTS places)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: (error|warning): .*$" "" path "${place}")
  list(APPEND unformatted "${path}")
endforeach()
list(REMOVE_DUPLICATES unformatted)
if(NOT unformatted)
  message(FATAL_ERROR "${CLANG_FORMAT} failed (exit code ${result}):\n${output}")
endif()
list(JOIN unformatted " " named)
string(REPLACE ";" "\n  " listed "${unformatted}")
# The first of clang-format's own findings, to show what it would change.
string(SUBSTRING "${output}" 0 3000 shown)
message(NOTICE
  "These files are not laid out as .clang-format says:\n  ${listed}\n"
  "Lay them out with:\n  cd ${SOURCE_DIR} && ${CLANG_FORMAT} -i ${named}\n"
  "What clang-format would change first:\n${shown}")
message(FATAL_ERROR "Format: lay out the files above with clang-format -i.")

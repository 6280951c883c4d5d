# Fails when a file includes a file of a higher layer.
#   cmake -DSOURCE_DIR=<checkout> -P scripts/check_layers.cmake
#
# The layers, from the bottom: core storage platform ui app registers contracts
# documents. A file under src/<layer>/ or tests/<layer>/ may include files of
# its own layer and of the layers below it; tests/support (the harness) may
# include up to ui, and every test may include it; src/main.cpp, bench/ and
# its tests tests/bench/ sit on top of everything. An include is resolved the way the compiler finds it
# (beside the including file, then under src/ and tests/), so a path with ".."
# in it counts too; includes found nowhere in the checkout (Qt, the standard
# library, GoogleTest) are not ours and are passed over. A program file may not
# include a test file.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

set(layers core storage platform ui app registers contracts documents)
list(LENGTH layers top)
list(FIND layers ui support_rank)

# The rank of a file (a path relative to the checkout) in `out`, its layer's
# name in `<out>_name`; an empty rank for a file outside the checked folders.
function(rank_of path out)
  set(rank "")
  set(name "")
  if(path MATCHES "^(src|tests)/([^/]+)/")
    set(name "${CMAKE_MATCH_2}")
    list(FIND layers "${name}" rank)
    if(rank EQUAL -1)
      if(path MATCHES "^tests/support/")
        set(rank ${support_rank})
        set(name "tests/support (as ui)")
      elseif(name STREQUAL "resources")
        set(rank 0)
      elseif(name STREQUAL "bench")
        # The tests of the benchmarks' own code sit on top with it.
        set(rank ${top})
        set(name "the top")
      else()
        set(rank "")
      endif()
    endif()
  elseif(path MATCHES "^(src/main\\.cpp|bench/)")
    set(rank ${top})
    set(name "the top")
  endif()
  set(${out} "${rank}" PARENT_SCOPE)
  set(${out}_name "${name}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h")
list(SORT files)

set(found "")
set(checked 0)
foreach(file IN LISTS files)
  rank_of("${file}" own)
  if(own STREQUAL "")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  get_filename_component(here "${SOURCE_DIR}/${file}" DIRECTORY)
  # One list item per line (characters that would split or join items made blanks).
  file(READ "${SOURCE_DIR}/${file}" text)
  string(REGEX REPLACE "[][;\\]" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(included "${CMAKE_MATCH_2}")
    set(candidates "")
    if(quote STREQUAL "\"")
      list(APPEND candidates "${here}/${included}")
    endif()
    list(APPEND candidates "${SOURCE_DIR}/src/${included}" "${SOURCE_DIR}/tests/${included}")
    set(target "")
    foreach(candidate IN LISTS candidates)
      cmake_path(NORMAL_PATH candidate)
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        file(RELATIVE_PATH target "${SOURCE_DIR}" "${candidate}")
        break()
      endif()
    endforeach()
    if(target STREQUAL "")
      continue()
    endif()
    rank_of("${target}" theirs)
    set(why "")
    if(theirs STREQUAL "")
      set(why "it lies outside the layers")
    elseif(file MATCHES "^src/" AND target MATCHES "^tests/")
      set(why "a program file includes a test file")
    elseif(target MATCHES "^tests/support/" AND file MATCHES "^tests/")
      # Every test runs on the harness.
    elseif(theirs GREATER own)
      set(why "${theirs_name} lies above ${own_name}")
    endif()
    if(NOT why STREQUAL "")
      string(STRIP "${line}" shown)
      list(APPEND found "  ${file}:${number}: ${shown}  (${target}: ${why})")
    endif()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n" report)
  list(JOIN layers " " layer_names)
  message(NOTICE
    "Includes pointing to a higher layer (from the bottom: ${layer_names}; "
    "tests/support counts as ui, src/main.cpp and bench/ as the top):\n${report}\n"
    "Move the shared code down to the lowest layer that needs it, or reach the "
    "higher layer by name or by a hook (docs/design.md, Layers).")
  message(FATAL_ERROR "Layers: an include points to a higher layer (listed above).")
endif()
message(STATUS "Layers: ${checked} files include only their own and lower layers.")

# Gives ctest one test per GoogleTest suite of a test executable: the suites run
# in parallel, each in a process of its own ("<folder>.<suite>", e.g.
# "documents.InvoiceSummary"), and the output of a failed one names the failed
# tests. A process per single test would cost more than the tests themselves:
# starting an executable with the sanitizers and Qt takes about half a second.
#
# ctest includes this file (TEST_INCLUDE_FILES) with EXECUTABLE, PREFIX,
# SUITES_FILE, WORKING_DIRECTORY and PROPERTIES set. The suites are listed from
# the executable when ctest starts and it is newer than the last list, so the
# sanitizer builds are never run at build time.
if(NOT EXISTS "${EXECUTABLE}")
  add_test("${PREFIX}NOT_BUILT" "${PREFIX}NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${SUITES_FILE}" OR NOT "${SUITES_FILE}" IS_NEWER_THAN "${EXECUTABLE}"
   OR NOT "${SUITES_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
   OR NOT "${SUITES_FILE}" IS_NEWER_THAN "${CMAKE_PARENT_LIST_FILE}")
  execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                  TIMEOUT 120
                  RESULT_VARIABLE result
                  OUTPUT_VARIABLE listing
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
  endif()

  # "Suite." or "Typed/0.  # TypeParam = ..." starts a suite, "  Test" is one of
  # its tests; a suite whose tests are all disabled is left out.
  string(REGEX REPLACE "[][;\\]" " " listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(tests "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
      set(test "${CMAKE_MATCH_1}")
      if(NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
        list(APPEND suites "${suite}")
        list(APPEND tests "${PREFIX}${suite}.${test}")
      endif()
    endif()
  endforeach()
  if(NOT suites)
    message(FATAL_ERROR "${EXECUTABLE} lists no test.")
  endif()

  # ONLY_SUITES (ThreadSanitizer): only the suites named "<PREFIX><suite>"
  # there, each without the tests LEFT_OUT names ("<PREFIX><suite>.<test>").
  # A name that matches nothing is an error: the list went stale.
  # (ctest reads this file with no policies set: list(FIND), not IN_LIST.)
  if(DEFINED ONLY_SUITES)
    foreach(name IN LISTS ONLY_SUITES)
      string(FIND "${name}" "${PREFIX}" at)
      string(REPLACE "${PREFIX}" "" suite "${name}")
      list(FIND suites "${suite}" found)
      if(at EQUAL 0 AND found EQUAL -1)
        message(FATAL_ERROR "tests/ThreadSanitizer.cmake names ${name}, a suite ${EXECUTABLE} does not have.")
      endif()
    endforeach()
    foreach(name IN LISTS LEFT_OUT)
      string(FIND "${name}" "${PREFIX}" at)
      list(FIND tests "${name}" found)
      if(at EQUAL 0 AND found EQUAL -1)
        message(FATAL_ERROR "tests/ThreadSanitizer.cmake leaves out ${name}, a test ${EXECUTABLE} does not have.")
      endif()
    endforeach()
  endif()

  # The number of a suite's tests is its cost until ctest has timed it, so the
  # larger suites start first.
  set(script "")
  set(listed "")
  foreach(suite IN LISTS suites)
    list(FIND listed "${suite}" seen)
    if(NOT seen EQUAL -1)
      continue()
    endif()
    list(APPEND listed "${suite}")
    if(DEFINED ONLY_SUITES)
      list(FIND ONLY_SUITES "${PREFIX}${suite}" found)
      if(found EQUAL -1)
        continue()
      endif()
    endif()
    set(filter "${suite}.*")
    set(negative "")
    foreach(name IN LISTS LEFT_OUT)
      string(FIND "${name}" "${PREFIX}${suite}." at)
      if(at EQUAL 0)
        string(REPLACE "${PREFIX}" "" test "${name}")
        list(APPEND negative "${test}")
      endif()
    endforeach()
    if(negative)
      list(JOIN negative ":" negative)
      string(APPEND filter "-${negative}")
    endif()
    set(count 0)
    foreach(other IN LISTS suites)
      if(other STREQUAL suite)
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    string(APPEND script
      "add_test([==[${PREFIX}${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${PREFIX}${suite}]==] PROPERTIES COST ${count} "
      "WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] ${PROPERTIES})\n")
  endforeach()
  file(WRITE "${SUITES_FILE}" "${script}")
endif()
include("${SUITES_FILE}")

# Run after a test binary links (cmake -P): asks the binary for its tests and writes the CTest file that
# runs each of its test suites in one process (the end-to-end ones test by test). Arguments (-D):
#   BINARY             the test binary
#   OUTPUT             the CTest file to write
#   WORKING_DIRECTORY  where the suites run
#   ENVIRONMENT        VAR=value entries the suites run with
#   SKIP_RETURN_CODE   the exit code of a run whose every test was skipped
# The suites that run against the loopback server ("EndToEnd" in their names) take seconds a test where the
# others take milliseconds: each of their tests is a CTest test of its own, given a higher cost so that CTest
# starts them first and no long suite is left holding up the end of the run.
foreach(argument IN ITEMS BINARY OUTPUT WORKING_DIRECTORY SKIP_RETURN_CODE)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "ListTestSuites.cmake needs -D ${argument}=...")
  endif()
endforeach()

execute_process(COMMAND "${BINARY}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                TIMEOUT 60
                RESULT_VARIABLE result
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# The listing names a suite on a line of its own ("Suite." or "Prefix/Suite/0.  # TypeParam = ...") and its
# tests below it, indented. Semicolons, which only a parameter's comment can hold, would split CMake's list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    set(tests_${suite} 0)
    if(NOT suite MATCHES "EndToEnd")
      list(APPEND names "${suite}")
    endif()
  elseif(line MATCHES "^  ([^ ]+)" AND DEFINED suite)
    set(test "${CMAKE_MATCH_1}")
    math(EXPR tests_${suite} "${tests_${suite}} + 1")
    if(suite MATCHES "EndToEnd")
      list(APPEND names "${suite}.${test}")
    endif()
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "${BINARY} lists no test:\n${listing}")
endif()

set(script "# Written by ListTestSuites.cmake from ${BINARY} --gtest_list_tests.\n")
foreach(name IN LISTS names)
  if(name MATCHES "[.]")
    set(filter "${name}")
    set(cost 100)
  else()
    set(filter "${name}.*")
    set(cost ${tests_${name}})
  endif()
  string(APPEND script
         "add_test([==[${name}]==] [==[${BINARY}]==] [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES\n"
         "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
         "  ENVIRONMENT [==[${ENVIRONMENT}]==]\n"
         "  SKIP_RETURN_CODE ${SKIP_RETURN_CODE}\n"
         "  COST ${cost})\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")

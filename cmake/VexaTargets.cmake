# One static library per area folder, one test binary per test folder.
# Sources are picked up by folder so that adding a file needs no edit here.

# GCC 12's flow-based warnings (restrict, stringop-overflow and -overread, array-bounds, use-after-free,
# dangling-pointer) misfire on inlined standard-library code at -O2 and above, more often the more a unit
# holds (a unity batch, the precompiled headers); the unoptimised build keeps them as errors, the optimised
# GCC builds leave them out so that their output shows real problems only. Clang does not know some
# of these names, so they are GCC's alone.
set(vexa_gcc_optimised "$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>")
set(VEXA_WARNINGS -Wall -Wextra -Wpedantic -Werror
    $<${vexa_gcc_optimised}:-Wno-restrict>
    $<${vexa_gcc_optimised}:-Wno-stringop-overflow>
    $<${vexa_gcc_optimised}:-Wno-stringop-overread>
    $<${vexa_gcc_optimised}:-Wno-array-bounds>
    $<${vexa_gcc_optimised}:-Wno-use-after-free>
    $<${vexa_gcc_optimised}:-Wno-dangling-pointer>)

# Unity build: each target compiles its sources in batches, several to a unit, so that the headers they share
# are read and their inline code generated once per batch instead of once per source. It is on in every
# preset, the developer's too, so that what it asks of a source fails in the build every developer runs. The
# batches are cut from the target's sorted sources, so a new source moves others into other batches: the
# names a source defines at file scope (in an anonymous namespace, static, types, constants, aliases, macros)
# must differ from those of every other source of its target, and a source includes what it uses instead of
# relying on a neighbour's includes. The Beast and Asio sources, listed below, are compiled each on its own:
# each is a heavy unit already, and a batch of them needs more memory than a build machine gives each job.
option(VEXA_UNITY_BUILD "Compile each target's sources in batches of VEXA_UNITY_BATCH_SIZE" ON)
set(VEXA_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one unit by the unity build")
# A test source instantiates GoogleMock's matchers and actions for every mocked method: a batch of eight
# needs up to 1.8 GB, so the tests go in smaller batches.
set(VEXA_UNITY_TEST_BATCH_SIZE 4 CACHE STRING "Test sources compiled together in one unit by the unity build")
set(VEXA_UNITY_SEPARATE_SOURCES
    src/platform/net/BeastWebSocketClient.cpp
    tests/testserver/TestClient.cpp
    tests/testserver/TestServerTests.cpp
    testserver/HttpSession.cpp
    testserver/SocketRegistry.cpp
    testserver/TestServer.cpp
    testserver/WebSocketSession.cpp)
# GCC takes the sources a batch includes for headers and then warns of every type with internal linkage
# inside one with linkage (a coroutine's frame holding a local lambda): the ODR fault the warning is for
# needs a header included by several units, which a source never is.
if(VEXA_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VEXA_WARNINGS -Wno-subobject-linkage)
endif()

# vexa_unity_batches(<target> [BATCH <size>] <sources...>): the target's batches of the unity build, cut
# from its sorted sources. Sources the target gets later (target_sources) are compiled on their own.
function(vexa_unity_batches target)
  cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
  # In the fuzz build the Beast and Asio sources, which only carry bytes to and from the readers that the
  # fuzz targets call directly, compile unoptimised: optimising Beast's templates with coverage and both
  # sanitizers took up to two and a half minutes a source, most of that build. The shared precompiled
  # headers are optimised ones, so these sources parse their headers themselves.
  if(VEXA_BUILD_FUZZERS)
    foreach(source IN LISTS ARG_UNPARSED_ARGUMENTS)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      if(relative IN_LIST VEXA_UNITY_SEPARATE_SOURCES)
        set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -O0)
      endif()
    endforeach()
  endif()
  if(NOT VEXA_UNITY_BUILD)
    return()
  endif()
  set(size ${VEXA_UNITY_BATCH_SIZE})
  if(ARG_BATCH)
    set(size ${ARG_BATCH})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(index 0)
  foreach(source IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    if(NOT relative IN_LIST VEXA_UNITY_SEPARATE_SOURCES)
      math(EXPR batch "${index} / ${size}")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${target}_${batch}")
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
endfunction()

# Precompiled headers: the standard library, fmt, MessagePack, nlohmann's json and simdjson for every target,
# GoogleTest and GoogleMock besides for the tests, so that a source includes the library headers it uses, at
# no parsing cost, instead of forward declarations. Each set is compiled once, by a target of its own, and
# every other target reuses it (REUSE_FROM): a precompiled header is only valid where the compiler options
# and the library macros it saw are the same, so the macros of these libraries are given to every target
# (those of GoogleTest to every test), and a target that differs stops with an invalid-header error
# (-Winvalid-pch under -Werror).
option(VEXA_PRECOMPILED_HEADERS "Compile the common library headers once for all targets" ON)
set(VEXA_PCH_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <concepts> <coroutine> <cstddef> <cstdint> <cstring>
    <deque> <exception> <filesystem> <fstream> <functional> <iomanip> <limits> <list> <map> <memory> <mutex>
    <new> <optional> <ostream> <set> <span> <sstream> <stdexcept> <string> <string_view> <thread> <tuple>
    <type_traits> <typeindex> <typeinfo> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <msgpack.hpp> <nlohmann/json.hpp> <simdjson.h>)
set(VEXA_PCH_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)

# The libraries' macros, and simdjson's own library: its header compiles a few functions into every unit
# that includes it, and these call into the library.
add_library(vexa_pch_libraries INTERFACE)
foreach(library IN ITEMS fmt::fmt msgpackc-cxx nlohmann_json::nlohmann_json simdjson::simdjson Boost::headers)
  target_compile_definitions(vexa_pch_libraries INTERFACE
                             $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()
target_link_libraries(vexa_pch_libraries INTERFACE simdjson::simdjson)

# vexa_use_precompiled_headers(<target> [TESTS]): the shared precompiled headers, those of the tests with
# TESTS. The target that compiles them is made at their first use.
function(vexa_use_precompiled_headers target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  target_link_libraries(${target} PRIVATE vexa_pch_libraries)
  if(NOT VEXA_PRECOMPILED_HEADERS)
    return()
  endif()
  set(owner vexa_pch)
  set(headers ${VEXA_PCH_HEADERS})
  set(libraries vexa_pch_libraries)
  if(ARG_TESTS)
    set(owner vexa_pch_tests)
    list(APPEND headers ${VEXA_PCH_TEST_HEADERS})
    list(APPEND libraries GTest::gmock GTest::gtest)
  endif()
  if(NOT TARGET ${owner})
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled/Precompiled.cpp"
         CONTENT "// Compiled only for the precompiled headers of its target.\n")
    add_library(${owner} OBJECT "${PROJECT_BINARY_DIR}/precompiled/Precompiled.cpp")
    target_compile_options(${owner} PRIVATE ${VEXA_WARNINGS})
    target_link_libraries(${owner} PRIVATE ${libraries})
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# vexa_add_library(NAME <target> DIR <folder under src> [DEPS <targets...>])
function(vexa_add_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${ARG_DIR}/*.cpp")
  # An executable's entry point is not part of its area's library.
  list(FILTER sources EXCLUDE REGEX "/main[.]cpp$")
  if(NOT sources)
    # Header-only so far.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  vexa_unity_batches(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${ARG_NAME} PRIVATE ${VEXA_WARNINGS})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  vexa_use_precompiled_headers(${ARG_NAME})
endfunction()

# vexa_add_tests(NAME <binary> DIR <folder under tests> LIBS <targets...>)
function(vexa_add_tests)
  cmake_parse_arguments(ARG "" "NAME;DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  vexa_unity_batches(${ARG_NAME} BATCH ${VEXA_UNITY_TEST_BATCH_SIZE} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${ARG_NAME} PRIVATE ${VEXA_WARNINGS})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} vexa_test_main GTest::gmock GTest::gtest)
  vexa_use_precompiled_headers(${ARG_NAME} TESTS)
  # The sanitizers' records of their checks make a test binary's writable data hundreds of megabytes, all of
  # it relocated at every start of a position-independent binary: a test binary is not, and starts in half
  # the time.
  target_link_options(${ARG_NAME} PRIVATE -no-pie)
  vexa_add_test_suites(${ARG_NAME})
endfunction()

# vexa_add_test_suites(<test binary>): one CTest test per test suite of the binary (per test for the end-to-end
# suites, see cmake/ListTestSuites.cmake), listed from the binary
# each time it links. A process per suite rather than per test: starting a sanitizer-built test binary and
# its leak check at exit cost a third of a second or more, several times what most tests take.
function(vexa_add_test_suites target)
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(loader "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "BINARY=$<TARGET_FILE:${target}>" -D "OUTPUT=${suites}"
            -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
            -D "ENVIRONMENT=VEXA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            -D "SKIP_RETURN_CODE=${VEXA_TEST_SKIPPED_EXIT_CODE}"
            -P "${PROJECT_SOURCE_DIR}/cmake/ListTestSuites.cmake"
    VERBATIM)
  # A binary not built yet has no list: CTest then reports it as a test that cannot run.
  file(CONFIGURE OUTPUT "${loader}" @ONLY CONTENT
       "if(EXISTS [==[@suites@]==])\n  include([==[@suites@]==])\nelse()\n  add_test(@target@_NOT_BUILT @target@_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${loader}")
endfunction()

# vexa_link_whole(<target> <libraries...>): links every object file of the libraries into the target.
# Declaration blocks of the ioc framework register themselves from static initialisers that nothing else
# refers to; a plain static link would drop them. The override applies wherever the library appears on the
# target's link line, also as a dependency of another library, and each library is linked only once: a
# second whole-archive copy would define everything twice.
function(vexa_link_whole target)
  get_target_property(linked ${target} LINK_LIBRARIES)
  foreach(library IN LISTS ARGN)
    if(NOT library IN_LIST linked)
      target_link_libraries(${target} PRIVATE ${library})
    endif()
    # A header-only area has no archive to link whole.
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
  endforeach()
endfunction()

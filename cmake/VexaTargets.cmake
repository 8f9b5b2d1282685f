# One static library per area folder, one test binary per test folder.
# Sources are picked up by folder so that adding a file needs no edit here.

# GCC 12's flow-based warnings (restrict, stringop-overflow, array-bounds, use-after-free, dangling-pointer)
# misfire on inlined standard-library code at -O2 and above; the unoptimised build keeps them as errors, the
# optimised GCC builds leave them out so that their output shows real problems only. Clang does not know some
# of these names, so they are GCC's alone.
set(vexa_gcc_optimised "$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>")
set(VEXA_WARNINGS -Wall -Wextra -Wpedantic -Werror
    $<${vexa_gcc_optimised}:-Wno-restrict>
    $<${vexa_gcc_optimised}:-Wno-stringop-overflow>
    $<${vexa_gcc_optimised}:-Wno-array-bounds>
    $<${vexa_gcc_optimised}:-Wno-use-after-free>
    $<${vexa_gcc_optimised}:-Wno-dangling-pointer>)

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
  target_include_directories(${ARG_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${ARG_NAME} PRIVATE ${VEXA_WARNINGS})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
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
  target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${ARG_NAME} PRIVATE ${VEXA_WARNINGS})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VEXA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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

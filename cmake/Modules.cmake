# Shared build settings and the one way a module or a test folder is declared.

add_library(sd_options INTERFACE)
target_compile_options(sd_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(SD_WERROR)
  target_compile_options(sd_options INTERFACE -Werror)
endif()
# A unity build compiles several sources as includes of one: gcc would take
# a type of a source's unnamed namespace used by its own classes for one
# coming from a header.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(sd_options INTERFACE -Wno-subobject-linkage)
endif()
# Every executable links all the modules with their debug info: the fastest
# linker installed (mold, then lld; scripts/setup-deps.sh installs mold)
# keeps small rebuilds short. SD_LINKER=default keeps the system one.
set(SD_LINKER "" CACHE STRING "Linker for -fuse-ld (empty: mold or lld when found)")
set(sd_linker ${SD_LINKER})
if(NOT sd_linker)
  include(CheckLinkerFlag)
  foreach(candidate mold lld)
    check_linker_flag(CXX -fuse-ld=${candidate} SD_LINKER_${candidate}_WORKS)
    if(SD_LINKER_${candidate}_WORKS)
      set(sd_linker ${candidate})
      break()
    endif()
  endforeach()
endif()
if(sd_linker AND NOT sd_linker STREQUAL "default")
  target_link_options(sd_options INTERFACE -fuse-ld=${sd_linker})
endif()
# Debug info stays beside each object (.dwo) instead of going through
# every link.
target_compile_options(sd_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
if(SD_SANITIZE)
  target_compile_options(sd_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sd_options INTERFACE -fsanitize=address,undefined)
endif()
if(SD_FUZZ)
  # Coverage for libFuzzer in every module, so the sanitizer build that runs
  # the tests also links the fuzz targets; only they link libFuzzer's main.
  # The tests get the sanitizer runtime's empty coverage hooks. This is
  # -fsanitize=fuzzer-no-link without its PC table; clang 14 can emit
  # neither that table nor the function-type check's data for coroutines
  # ("cannot represent a difference across sections"), and gcc has no
  # function-type check either.
  if(NOT SD_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SD_FUZZ needs clang and SD_SANITIZE")
  endif()
  target_compile_options(sd_options INTERFACE -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp
                         -fno-sanitize=function)
endif()

# With SD_SHARED_MODULES every module is a shared library: touching one
# source relinks that module only, not every executable that uses it. The
# shipped game links them statically (the play preset).
if(SD_SHARED_MODULES)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  # A module's new build changes no executable: they load it when they run.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # Calls within a module stay direct, as in the static build.
  target_compile_options(sd_options INTERFACE -fno-semantic-interposition)
  # Modules are loaded for their self-registration even when no symbol of
  # theirs is referenced.
  target_link_options(sd_options INTERFACE -Wl,--no-as-needed)
endif()

# With SD_PCH every module and test folder compiles the standard headers
# most sources include once, ahead of its sources. SD_TEST_PCH does it for
# the test folders only, so a build with it alone (ci) still catches a
# missing include in what ships.
option(SD_TEST_PCH "Precompile the common standard and GoogleTest headers per test folder" OFF)
# Compile flags for test sources only, after the build type's: the tests are
# harness code, and optimising GoogleTest's and the JSON library's templates
# in every test file is most of a build's time. The engine and game keep the
# build type's optimisation.
set(SD_TEST_COMPILE_FLAGS "" CACHE STRING "Extra compile flags for test sources (e.g. -O0)")
set(SD_PCH_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <memory>
    <optional> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>)
function(sd_precompile target)
  if(SD_PCH OR (SD_TEST_PCH AND target MATCHES "^test_"))
    target_precompile_headers(${target} PRIVATE ${SD_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# sd_module(NAME dir-relative-sources... DEPS modules... LIBS libraries...)
# Every .cpp in the calling folder (recursively) goes into a library named
# sd_<NAME>, static unless SD_SHARED_MODULES. Modules register components in
# static initialisers, so consumers link them whole (see sd_link_modules). A
# folder of headers only becomes an interface library, so its users still
# list it in their DEPS.
# Modules compiled with SD_OPTIMISED_MODULE_FLAGS after the build type's:
# the sanitizer build keeps every check but runs the software renderer's
# pixel loops, most of its tests' time, at full speed.
set(SD_OPTIMISED_MODULES "" CACHE STRING "Modules (e.g. render) built with SD_OPTIMISED_MODULE_FLAGS")
set(SD_OPTIMISED_MODULE_FLAGS "-O2" CACHE STRING "Extra compile flags for SD_OPTIMISED_MODULES")
function(sd_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs AND SD_SHARED_MODULES)
    add_library(sd_${name} SHARED ${srcs})
    set(scope PUBLIC)
  elseif(srcs)
    add_library(sd_${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(sd_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(sd_${name} ${scope} ${CMAKE_SOURCE_DIR})
  target_link_libraries(sd_${name} ${scope} sd_options ${M_LIBS})
  foreach(dep ${M_DEPS})
    target_link_libraries(sd_${name} ${scope} sd_${dep})
  endforeach()
  if(srcs)
    sd_precompile(sd_${name})
  endif()
  if(srcs AND name IN_LIST SD_OPTIMISED_MODULES)
    separate_arguments(module_flags UNIX_COMMAND "${SD_OPTIMISED_MODULE_FLAGS}")
    target_compile_options(sd_${name} PRIVATE ${module_flags})
  endif()
endfunction()

# Links modules into an executable with every object kept, so that the
# components' self-registration runs. List dependents before what they
# depend on (game modules, then engine modules, core last), or the linker
# sees an archive twice.
function(sd_link_modules target)
  foreach(mod ${ARGN})
    get_target_property(kind sd_${mod} TYPE)
    if(NOT kind STREQUAL "STATIC_LIBRARY")
      # Headers only, or a shared module: every object is there already.
      target_link_libraries(${target} PRIVATE sd_${mod})
      continue()
    endif()
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,sd_${mod}>")
    # Modules also reach the target as plain dependencies of other modules;
    # whole-archive wins.
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_sd_${mod} WHOLE_ARCHIVE)
  endforeach()
endfunction()

# sd_test_dir(NAME MODULES mods...): one GoogleTest executable test_NAME from
# every .cpp in the calling folder.
function(sd_test_dir name)
  cmake_parse_arguments(T "" "" "MODULES;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  # Smaller units than the modules' keep a test folder's build parallel.
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 8)
  target_link_libraries(test_${name} PRIVATE sd_options GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  sd_link_modules(test_${name} ${T_MODULES})
  target_compile_definitions(test_${name} PRIVATE SD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SD_BINARY_DIR="${CMAKE_BINARY_DIR}")
  separate_arguments(test_flags UNIX_COMMAND "${SD_TEST_COMPILE_FLAGS}")
  target_compile_options(test_${name} PRIVATE ${test_flags})
  sd_precompile(test_${name} <gtest/gtest.h>)
  include(GoogleTest)
  # Listed when ctest runs, so a relinked test costs no run in the build.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name})
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, so modules can be added
# without editing their parent.
macro(sd_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endmacro()

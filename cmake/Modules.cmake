# Shared build settings and the one way a module or a test folder is declared.

add_library(sd_options INTERFACE)
target_compile_options(sd_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(SD_WERROR)
  target_compile_options(sd_options INTERFACE -Werror)
endif()
if(SD_FUZZ)
  # Coverage for libFuzzer in every module; only the fuzz targets link its
  # main. This is -fsanitize=fuzzer-no-link without its PC table, which
  # clang 14 cannot emit for some coroutines.
  target_compile_options(sd_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp)
  target_link_options(sd_options INTERFACE -fsanitize=address,undefined)
endif()
if(SD_SANITIZE)
  target_compile_options(sd_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sd_options INTERFACE -fsanitize=address,undefined)
endif()

# sd_module(NAME dir-relative-sources... DEPS modules... LIBS libraries...)
# Every .cpp in the calling folder (recursively) goes into a static library
# named sd_<NAME>. Modules register components in static initialisers, so
# consumers link them whole (see sd_link_modules). A folder of headers only
# becomes an interface library, so its users still list it in their DEPS.
function(sd_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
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
endfunction()

# Links modules into an executable with every object kept, so that the
# components' self-registration runs. List dependents before what they
# depend on (game modules, then engine modules, core last), or the linker
# sees an archive twice.
function(sd_link_modules target)
  foreach(mod ${ARGN})
    get_target_property(kind sd_${mod} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
      # Headers only: no objects to keep.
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
  target_link_libraries(test_${name} PRIVATE sd_options GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  sd_link_modules(test_${name} ${T_MODULES})
  target_compile_definitions(test_${name} PRIVATE SD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SD_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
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

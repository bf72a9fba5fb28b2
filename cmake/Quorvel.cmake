# Shared build rules: warnings, sanitizers, one library per module, one test executable per folder.

set(QUORVEL_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(NORMAL_PATH QUORVEL_ROOT)

# quorvel_tool_options: what every target compiles with but the sanitizers. The build-time
# generators (images, pinyin tables) take only these: they are build tools, and a sanitizer
# report from inside the libraries they draw with would stop the build, not test the product.
add_library(quorvel_tool_options INTERFACE)
target_compile_options(quorvel_tool_options INTERFACE -Wall -Wextra -pthread)
target_link_options(quorvel_tool_options INTERFACE -pthread)
target_include_directories(quorvel_tool_options INTERFACE ${QUORVEL_ROOT})
target_compile_options(quorvel_tool_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-missing-braces>)

add_library(quorvel_options INTERFACE)
# -Winvalid-pch: a precompiled header that does not fit a target's flags shows as a warning
# instead of silently costing its full parse again.
target_compile_options(quorvel_options INTERFACE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Winvalid-pch>)
# GCC collects its heap from 512 MB on rather than from a few MB: the heaviest test sources
# compile a quarter faster for a few hundred MB more at their peak.
target_compile_options(quorvel_options INTERFACE
  "$<$<CXX_COMPILER_ID:GNU>:SHELL:--param ggc-min-expand=400>"
  "$<$<CXX_COMPILER_ID:GNU>:SHELL:--param ggc-min-heapsize=524288>")
target_include_directories(quorvel_options INTERFACE ${QUORVEL_ROOT})
# Brace elision in the geometry structs (CGRect{x, y, w, h}) is this code's idiom and plain C++;
# GCC does not flag it in C++, clang's -Wall does.
target_compile_options(quorvel_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-missing-braces>)
# Every target is threaded (and most get -pthread from a library anyway); with one set of flags
# the precompiled headers fit every target.
target_compile_options(quorvel_options INTERFACE -pthread)
# CI builds with warnings as errors, under clang (the test tree) and GCC (the Release tree), so a
# warning cannot land; a developer's tree keeps building through one while it is being mended.
option(QUORVEL_WERROR "Treat compiler warnings as errors" OFF)
if(QUORVEL_WERROR)
  target_compile_options(quorvel_options INTERFACE -Werror)
  target_compile_options(quorvel_tool_options INTERFACE -Werror)
endif()
target_link_options(quorvel_options INTERFACE -pthread)
# A library an executable names but never calls is not loaded at its start: every process
# would otherwise map and relocate the whole web, media and GUI stack before main().
target_link_options(quorvel_options INTERFACE -Wl,--as-needed)
# QUORVEL_SANITIZE: ON (address + undefined), OFF, or thread (ThreadSanitizer, ./run tsan).
if(QUORVEL_SANITIZE STREQUAL "thread")
  target_compile_options(quorvel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quorvel_options INTERFACE -fsanitize=thread)
elseif(QUORVEL_SANITIZE)
  target_compile_options(quorvel_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quorvel_options INTERFACE -fsanitize=address,undefined)
endif()
# The unsanitized trees (the client as it ships, the demo, the benchmarks) allocate through
# mimalloc: a request or a laid-out list makes hundreds of small allocations, a fifth of their
# instructions in glibc's allocator. It is the first library an executable names, so every
# library's malloc and operator new resolve to it; the sanitizers bring allocators of their own.
option(QUORVEL_MIMALLOC "Link the unsanitized executables with mimalloc" ON)
if(QUORVEL_MIMALLOC AND NOT QUORVEL_SANITIZE)
  find_library(QUORVEL_MIMALLOC_LIBRARY NAMES mimalloc REQUIRED)
  # One group: link options are de-duplicated one by one, which would drop the second --as-needed.
  target_link_options(quorvel_options INTERFACE
    "SHELL:-Wl,--no-as-needed ${QUORVEL_MIMALLOC_LIBRARY} -Wl,--as-needed")
endif()

include(CheckLinkerFlag)

# Each test executable links most of the libraries, so what it carries is paid some eighty times
# over in the build tree: functions and data nothing calls are left out of every executable, and
# the libraries are thin archives that name their objects instead of holding a second copy.
target_compile_options(quorvel_options INTERFACE -ffunction-sections -fdata-sections)
target_link_options(quorvel_options INTERFACE -Wl,--gc-sections)
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
# The debug information of the objects stays in their own .dwo files, beside them, rather than
# being copied into every executable that links them; what the executables keep (line tables,
# addresses) is compressed. Debuggers and the sanitizers' symbolizer read both.
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" QUORVEL_HAS_COMPRESSED_DEBUG)
target_compile_options(quorvel_options INTERFACE $<$<CONFIG:Debug>:-gsplit-dwarf>)
if(QUORVEL_HAS_COMPRESSED_DEBUG)
  target_link_options(quorvel_options INTERFACE $<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>)
endif()

# lld links the large sanitized executables several times faster than the default linker and in
# less memory; where it is missing the default linker is used.
check_linker_flag(CXX "-fuse-ld=lld" QUORVEL_HAS_LLD)
if(QUORVEL_HAS_LLD)
  target_link_options(quorvel_options INTERFACE -fuse-ld=lld)
endif()

# Precompiled headers: the heavy, stable headers are compiled once per build tree, in two sets
# (one for libraries, one with GoogleTest/GoogleMock for the test executables), and every target
# reuses them. Debug trees only: GCC keeps no diagnostic pragma in a precompiled header, and
# optimised GCC 12 builds need one (below).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QUORVEL_PCH_DEFAULT ON)
else()
  set(QUORVEL_PCH_DEFAULT OFF)
endif()
option(QUORVEL_PCH "Precompile the heavy shared headers" ${QUORVEL_PCH_DEFAULT})
set(QUORVEL_PCH_HEADERS
  <algorithm> <atomic> <chrono> <cmath> <condition_variable> <cstdint> <cstdio> <cstdlib> <cstring>
  <deque> <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <set> <sstream>
  <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>
  <nlohmann/json.hpp>)
if(QUORVEL_PCH)
  find_package(nlohmann_json REQUIRED)
  find_package(GTest REQUIRED)
  set(QUORVEL_PCH_SOURCE ${CMAKE_BINARY_DIR}/quorvel_pch.cpp)
  file(CONFIGURE OUTPUT ${QUORVEL_PCH_SOURCE} CONTENT "// Owner of the shared precompiled headers.\n")
  add_library(quorvel_pch STATIC ${QUORVEL_PCH_SOURCE})
  target_link_libraries(quorvel_pch PRIVATE quorvel_options nlohmann_json::nlohmann_json)
  target_precompile_headers(quorvel_pch PRIVATE ${QUORVEL_PCH_HEADERS})
  add_library(quorvel_test_pch STATIC ${QUORVEL_PCH_SOURCE})
  target_link_libraries(quorvel_test_pch PRIVATE quorvel_options nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
  target_precompile_headers(quorvel_test_pch PRIVATE ${QUORVEL_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  # ccache can only take a clang precompiled header that carries no time stamp.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(quorvel_pch PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    target_compile_options(quorvel_test_pch PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# GCC 12's false positives inside the standard library when optimising: silenced for those
# headers' own text by a header read first (found through the repository root on the path).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13 AND NOT QUORVEL_PCH)
  target_compile_options(quorvel_options INTERFACE "$<$<NOT:$<CONFIG:Debug>>:SHELL:-include cmake/Gcc12FalsePositives.h>")
endif()

# quorvel_precompiled(target [TESTS]): the target reuses the shared precompiled headers.
function(quorvel_precompiled target)
  if(QUORVEL_PCH)
    if("TESTS" IN_LIST ARGN)
      target_precompile_headers(${target} REUSE_FROM quorvel_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM quorvel_pch)
    endif()
  endif()
endfunction()

# Unity builds: a library's or a test folder's sources are compiled a few at a time as one
# translation unit, so the headers every file includes (GoogleTest, nlohmann, our own) are parsed,
# and the templates and inline functions they all use instantiated and compiled, once per batch
# instead of once per file: a library costs a third of what it did file by file. The rule this
# brings: file-local names (an anonymous namespace's constants, helpers, fixtures and delegates,
# `static` functions) are shared by the files of a batch, so give each a name its file alone would
# use (`GroupRecorder`, not `Recorder`; `kCancelRowHeight`, not `kRowHeight`), and put a value
# several files share in a header of theirs. A folder that cannot follow the rule passes NO_UNITY;
# one source sets SKIP_UNITY_BUILD_INCLUSION.
# Batches of 8 keep a folder's batches few but several, so every core stays busy.
option(QUORVEL_UNITY "Compile libraries and test folders in batches of sources" ON)
set(QUORVEL_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# quorvel_unity(target opted_out): the target compiles in unity batches unless it passed NO_UNITY.
function(quorvel_unity target opted_out)
  if(QUORVEL_UNITY AND NOT opted_out)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUORVEL_UNITY_BATCH})
    # GCC takes a source included by the batch for a header and warns of every class with a
    # member of a type from an anonymous namespace, which is sound in a source file.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# quorvel_library(name SOURCES ... [DEPS ...] [NO_UNITY])
# A static library whose sources include headers by their path from the repository root.
function(quorvel_library name)
  cmake_parse_arguments(Q "NO_UNITY" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${Q_SOURCES})
  target_link_libraries(${name} PUBLIC quorvel_options ${Q_DEPS})
  quorvel_precompiled(${name})
  quorvel_unity(${name} "${Q_NO_UNITY}")
endfunction()

# quorvel_module(name ENTRY symbol... SOURCES ... [DEPS ...])
# A shared module the program opens on first use (platform/foundation/SharedModule.h), for code
# that links a heavy library stack. It exports its entry functions alone, so its copies of inline
# library code never replace the libraries' own, and links no library of ours: the program's
# symbols are not visible to it, and a reference to one fails its link, not its first use (in
# unsanitized trees: a sanitized module takes the sanitizers' runtime from the program).
function(quorvel_module name)
  cmake_parse_arguments(Q "" "" "ENTRY;SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE quorvel_options ${Q_DEPS})
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  list(JOIN Q_ENTRY "; " entries)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global: ${entries};\n  local: *;\n};\n")
  target_link_options(${name} PRIVATE -Wl,--version-script=${map})
  if(NOT QUORVEL_SANITIZE)
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "" LINK_DEPENDS ${map})
endfunction()

# quorvel_opens_module(target source module): `source` of `target` opens `module`, whose built
# file it finds as QUORVEL_MODULE_PATH; the module is built before the target. Only that source
# carries the path, so the tree's location stays out of every other compile command.
function(quorvel_opens_module target source module)
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS "QUORVEL_MODULE_PATH=\"$<TARGET_FILE:${module}>\"")
  add_dependencies(${target} ${module})
endfunction()

# quorvel_tests(name LABEL label SOURCES ... [DEPS ...] [NO_UNITY] [ONE_PROCESS])
# One GoogleTest executable for a folder; every suite becomes a CTest test with the label
# (cmake/TestSuites.cmake, read when CTest starts), or with ONE_PROCESS all its suites one test.
function(quorvel_tests name)
  cmake_parse_arguments(Q "NO_UNITY;ONE_PROCESS" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE quorvel_options ${Q_DEPS} GTest::gtest GTest::gmock platform_test_main)
  quorvel_precompiled(${name} TESTS)
  quorvel_unity(${name} "${Q_NO_UNITY}")
  # Linked position-dependent, a test executable is spared the millions of start-up relocations
  # a PIE needs for the sanitizers' metadata: half its start-up time. The client stays a PIE.
  target_link_options(${name} PRIVATE -no-pie)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
    "include([==[${QUORVEL_ROOT}/cmake/TestSuites.cmake]==])
quorvel_add_suites([==[${name}]==] [==[$<TARGET_FILE:${name}>]==] [==[${CMAKE_CURRENT_SOURCE_DIR}]==]
  [==[${Q_LABEL}]==] [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.txt]==] [==[${Q_ONE_PROCESS}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

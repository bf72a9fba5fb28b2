# Shared build rules: warnings, sanitizers, one library per module, one test executable per folder.

set(QUORVEL_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(NORMAL_PATH QUORVEL_ROOT)

add_library(quorvel_options INTERFACE)
target_compile_options(quorvel_options INTERFACE -Wall -Wextra)
target_include_directories(quorvel_options INTERFACE ${QUORVEL_ROOT})
# QUORVEL_SANITIZE: ON (address + undefined), OFF, or thread (ThreadSanitizer, ./run tsan).
if(QUORVEL_SANITIZE STREQUAL "thread")
  target_compile_options(quorvel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quorvel_options INTERFACE -fsanitize=thread)
elseif(QUORVEL_SANITIZE)
  target_compile_options(quorvel_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quorvel_options INTERFACE -fsanitize=address,undefined)
endif()

# quorvel_library(name SOURCES ... [DEPS ...])
# A static library whose sources include headers by their path from the repository root.
function(quorvel_library name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${Q_SOURCES})
  target_link_libraries(${name} PUBLIC quorvel_options ${Q_DEPS})
endfunction()

# quorvel_tests(name LABEL label SOURCES ... [DEPS ...])
# One GoogleTest executable for a folder; every case becomes a CTest test with the label.
function(quorvel_tests name)
  cmake_parse_arguments(Q "" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE quorvel_options ${Q_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES LABELS ${Q_LABEL} TIMEOUT 120)
endfunction()

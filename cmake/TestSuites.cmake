# Read by CTest, not by CMake: adds one test per GoogleTest suite of a test executable.
#
# A sanitized process costs about half a second to start and exit (binding the libraries, the
# sanitizers' set-up, the leak scan), more than most cases take, so a suite runs in one process
# and its fixture makes every case fresh (PlatformTest: a new home, reset singletons and clock).
# The suite list is read from `--gtest_list_tests` once per build of the executable.
#
# A folder whose suites share one engine of a process (the web engine) passes one_process: its
# suites then run together as one test, `<name>.all`, in the order the executable gives them.
#
# quorvel_add_suites(name exe workdir label list_file [one_process])
function(quorvel_add_suites name exe workdir label list_file)
  set(one_process "${ARGV5}")
  if(NOT EXISTS "${exe}")
    add_test("${name}.NOT_BUILT" "${exe}")
    set_tests_properties("${name}.NOT_BUILT" PROPERTIES LABELS "${label}")
    return()
  endif()
  if(NOT EXISTS "${list_file}" OR "${exe}" IS_NEWER_THAN "${list_file}")
    execute_process(COMMAND "${exe}" --gtest_list_tests
      WORKING_DIRECTORY "${workdir}" TIMEOUT 60
      OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      # The listing failed: a test that runs the executable shows why.
      add_test("${name}.LIST" "${exe}" --gtest_list_tests)
      set_tests_properties("${name}.LIST" PROPERTIES LABELS "${label}" WORKING_DIRECTORY "${workdir}")
      return()
    endif()
    file(WRITE "${list_file}" "${listing}")
  endif()
  file(STRINGS "${list_file}" lines)
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite} 0)
    elseif(line MATCHES "^  [A-Za-z0-9_]" AND DEFINED suite)
      math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
  endforeach()
  if(one_process)
    set(cases 0)
    foreach(suite IN LISTS suites)
      math(EXPR cases "${cases} + ${cases_${suite}}")
    endforeach()
    math(EXPR timeout "120 + 30 * ${cases}")
    add_test("${name}.all" "${exe}")
    set_tests_properties("${name}.all" PROPERTIES
      LABELS "${label}" WORKING_DIRECTORY "${workdir}" TIMEOUT ${timeout} COST ${cases} SKIP_RETURN_CODE 77)
    return()
  endif()
  foreach(suite IN LISTS suites)
    add_test("${name}.${suite}" "${exe}" "--gtest_filter=${suite}.*")
    # Two minutes as for one case, and room for each further case; the suites with most cases
    # start first.
    math(EXPR timeout "120 + 30 * ${cases_${suite}}")
    set_tests_properties("${name}.${suite}" PROPERTIES
      LABELS "${label}" WORKING_DIRECTORY "${workdir}" TIMEOUT ${timeout}
      COST ${cases_${suite}} SKIP_RETURN_CODE 77)
  endforeach()
endfunction()

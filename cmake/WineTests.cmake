# Tests of Windows programs, run under Wine through cmake/wine-run.
#
# 64-bit programs run on any x86-64 Linux kernel. 32-bit ones need a kernel that executes i386
# programs: where it cannot (wine-run --can-run-win32 finds out by trying, once per configure), every
# Wine test of the build is still registered, but as a stand-in that says why in one line and
# exits with 77, which CTest reports as skipped.
set(HUE_WINE_RUN ${PROJECT_SOURCE_DIR}/cmake/wine-run)
set(HUE_WINE_SKIP_REASON "")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
  execute_process(COMMAND ${HUE_WINE_RUN} --can-run-win32
                  RESULT_VARIABLE can_run OUTPUT_VARIABLE reason OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT can_run EQUAL 0)
    set(HUE_WINE_SKIP_REASON "${reason}")
    message(STATUS "32-bit Windows tests will be skipped: ${reason}")
  endif()
endif()

function(hue_skipped_wine_test name)
  add_test(NAME ${name} COMMAND sh -c "echo \"skipped: \$1\"; exit 77" sh "${HUE_WINE_SKIP_REASON}")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# hue_add_wine_test(NAME name COMMAND command... [PROPERTIES ...]): add_test for a test that runs
# Windows programs, with the properties given.
function(hue_add_wine_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME" "COMMAND;PROPERTIES")
  if(HUE_WINE_SKIP_REASON)
    hue_skipped_wine_test(${test_NAME})
    return()
  endif()
  add_test(NAME ${test_NAME} COMMAND ${test_COMMAND})
  if(test_PROPERTIES)
    set_tests_properties(${test_NAME} PROPERTIES ${test_PROPERTIES})
  endif()
endfunction()

# hue_wine_gtest_program(target): the Windows GoogleTest program runs through wine-run --gtest, which
# tries once more a run that Wine lost while starting it.
function(hue_wine_gtest_program target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${HUE_WINE_RUN} --gtest)
endfunction()

# hue_discover_wine_gtests(target): one CTest test per GoogleTest case of a Windows test program.
function(hue_discover_wine_gtests target)
  if(HUE_WINE_SKIP_REASON)
    hue_skipped_wine_test(${target})
    return()
  endif()
  hue_wine_gtest_program(${target})
  # Under Wine the prefix's wineserver is stopped once every test that uses it is done.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES FIXTURES_REQUIRED wine_display)
endfunction()

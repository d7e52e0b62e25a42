# One way to add a test, of each kind: the program built with the project's
# warnings, the test labelled, and given a timeout that fits its kind, so
# that no test can hang a run.
#
#   kestrune_test(GTEST PROGRAM SOURCE... [LIBRARIES LIB...] [PROPERTIES NAME VALUE...])
#     A GoogleTest program; each of its tests is a CTest test, named
#     SUITE.TEST (win32.SUITE.TEST in a Windows tree, run under Wine), listed
#     when CTest reads the tests.
#   kestrune_test(QT NAME SOURCE... [PROGRAM TARGET] [LIBRARIES LIB...] [ARGUMENTS ARG...]
#                 [OWN_PLATFORM] [ENVIRONMENT VAR=VALUE...] [TIMEOUT SECONDS]
#                 [PROPERTIES NAME VALUE...])
#     A Qt Test program (moc run, Qt Test and the window's library linked),
#     run as one test NAME on Qt's offscreen platform (OWN_PLATFORM: on the
#     one it picks itself); its program is TARGET, else NAME with "." made
#     "_" and "_tests" after it (qt.legend: qt_legend_tests).
#   kestrune_test(QT_FUNCTIONS NAME SOURCE... [LIBRARIES LIB...]
#                 [VARIANT VARIANT_NAME VAR=VALUE...]...)
#     The same, but each test function a CTest test of its own,
#     NAME.FUNCTION, so that one runs alone; again, for each VARIANT, as
#     VARIANT_NAME.FUNCTION with those variables set. The functions are
#     listed when the program is built.
#   kestrune_test(COMMAND NAME COMMAND... [DISPLAY] [ENVIRONMENT VAR=VALUE...]
#                 [TIMEOUT SECONDS] [PROPERTIES NAME VALUE...])
#     A script or a program run as one test; DISPLAY labels one that needs
#     the test command's X display. It is told where the program printing
#     the controls' places is (tests/ui/control_places.sh).
#
# The timeouts by kind, in seconds: a GoogleTest test 30 (120 under Wine,
# see below), a Qt Test program 60, a Qt test function 30, a command 60,
# one on the display 120; TIMEOUT gives a test its own.
include_guard(GLOBAL)

if(WIN32)
  # Under Wine on a busy machine with 2 cores a test takes a few times
  # longer than here. (scripts/test starts Wine's services before CTest:
  # started by a test's program, they would hold its output open, and CTest
  # count it as running, until the last Windows test ends.)
  set(KESTRUNE_UNIT_TEST_TIMEOUT 120)
else()
  set(KESTRUNE_UNIT_TEST_TIMEOUT 30)
endif()

function(kestrune_test kind name)
  if(kind STREQUAL "GTEST")
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBRARIES;PROPERTIES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
    kestrune_warnings(${name})
    if(WIN32)
      set(prefix win32.)
    endif()
    # Listing the tests starts Wine in a Windows tree, which takes more
    # than CTest's default 5 s on a busy machine.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX "${prefix}"
                         PROPERTIES TIMEOUT ${KESTRUNE_UNIT_TEST_TIMEOUT} ${arg_PROPERTIES})
  elseif(kind STREQUAL "QT" OR kind STREQUAL "QT_FUNCTIONS")
    cmake_parse_arguments(PARSE_ARGV 2 arg "OWN_PLATFORM" "TIMEOUT;PROGRAM"
                          "LIBRARIES;ARGUMENTS;ENVIRONMENT;PROPERTIES;VARIANT")
    set(program ${arg_PROGRAM})
    if(NOT program)
      string(REPLACE "." "_" program ${name})
      set(program ${program}_tests)
    endif()
    add_executable(${program} ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${program} PROPERTIES AUTOMOC ON)
    target_link_libraries(${program} PRIVATE kestrune_qt Qt6::Test ${arg_LIBRARIES})
    kestrune_warnings(${program})
    set(environment ${arg_ENVIRONMENT})
    if(NOT arg_OWN_PLATFORM)
      list(PREPEND environment QT_QPA_PLATFORM=offscreen)
    endif()
    if(kind STREQUAL "QT")
      if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
      endif()
      add_test(NAME ${name} COMMAND ${program} ${arg_ARGUMENTS})
      set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
      if(environment)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
      endif()
      return()
    endif()
    set(functions ${CMAKE_CURRENT_BINARY_DIR}/${program}_functions.txt)
    add_custom_command(TARGET ${program} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${program}> -D OUTPUT=${functions}
                               -P ${PROJECT_SOURCE_DIR}/cmake/ListQtTestFunctions.cmake
                       VERBATIM)
    # The variants, as the script that registers the tests reads them.
    set(variants "set(variants ${name})\nset(variant_${name} [==[${environment}]==])\n")
    while(arg_VARIANT)
      list(POP_FRONT arg_VARIANT variant)
      set(variant_environment QT_QPA_PLATFORM=offscreen)
      while(arg_VARIANT)
        list(GET arg_VARIANT 0 next)
        if(NOT next MATCHES "=")
          break()
        endif()
        list(POP_FRONT arg_VARIANT next)
        list(APPEND variant_environment ${next})
      endwhile()
      string(APPEND variants "list(APPEND variants ${variant})\nset(variant_${variant} [==[${variant_environment}]==])\n")
    endwhile()
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${program}_functions.cmake
         CONTENT "set(program [==[$<TARGET_FILE:${program}>]==])\nset(functions [==[${functions}]==])\n${variants}include([==[${PROJECT_SOURCE_DIR}/cmake/AddQtTestFunctions.cmake]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${program}_functions.cmake)
  elseif(kind STREQUAL "COMMAND")
    cmake_parse_arguments(PARSE_ARGV 2 arg "DISPLAY" "TIMEOUT" "ENVIRONMENT;PROPERTIES")
    if(NOT arg_TIMEOUT)
      if(arg_DISPLAY)
        set(arg_TIMEOUT 120)
      else()
        set(arg_TIMEOUT 60)
      endif()
    endif()
    add_test(NAME ${name} COMMAND ${arg_UNPARSED_ARGUMENTS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
    # Where the controls stand, for a script that clicks them
    # (tests/ui/control_places.sh).
    if(TARGET control_places)
      list(APPEND arg_ENVIRONMENT KESTRUNE_CONTROL_PLACES=$<TARGET_FILE:control_places>)
      if(CMAKE_CROSSCOMPILING_EMULATOR)
        list(APPEND arg_ENVIRONMENT KESTRUNE_CONTROL_PLACES_RUNNER=${CMAKE_CROSSCOMPILING_EMULATOR})
      endif()
    endif()
    if(arg_ENVIRONMENT)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
    if(arg_DISPLAY)
      set_property(TEST ${name} APPEND PROPERTY LABELS display)
    endif()
  else()
    message(FATAL_ERROR "kestrune_test: no kind ${kind} (GTEST, QT, QT_FUNCTIONS or COMMAND)")
  endif()
endfunction()

# Read by CTest (kestrune_test's QT_FUNCTIONS): a test for each function of
# a Qt Test program in each variant, VARIANT.FUNCTION, from the functions
# listed when the program was built. Set before: program, functions (the
# list's file), variants (their names) and variant_NAME (the environment of
# each).
if(NOT EXISTS "${functions}")
  get_filename_component(missing "${program}" NAME_WE)
  add_test(${missing}_NOT_BUILT ${missing}_NOT_BUILT)
  return()
endif()
file(STRINGS "${functions}" test_functions)
foreach(variant IN LISTS variants)
  foreach(function IN LISTS test_functions)
    add_test("${variant}.${function}" "${program}" "${function}")
    set_tests_properties("${variant}.${function}" PROPERTIES ENVIRONMENT "${variant_${variant}}" TIMEOUT 30)
  endforeach()
endforeach()

# One set of warnings for every target of the project.
function(kestrune_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
  if(KESTRUNE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With UndefinedBehaviorSanitizer's checks of shifts, gcc 12 no longer
    # sees that a shifted byte stays positive, and warns of a sign change
    # that cannot happen; the other builds keep the warning.
    target_compile_options(${target} PRIVATE -Wno-sign-conversion)
  endif()
  if(KESTRUNE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

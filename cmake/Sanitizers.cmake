# The builds of the guards that stay, each in a build tree of its own:
# KESTRUNE_SANITIZE builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer (with gcc: clang 14 cannot compile Qt 6's
# headers against libstdc++ 12), so that the host tests run under both;
# KESTRUNE_FUZZ builds only the fuzz targets, with clang's libFuzzer.
option(KESTRUNE_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KESTRUNE_FUZZ "Build the fuzz targets alone, with clang's libFuzzer" OFF)
if(KESTRUNE_SANITIZE OR KESTRUNE_FUZZ)
  set(sanitizers address,undefined)
  if(KESTRUNE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # The code under test reports what it covers to the fuzzer.
    set(sanitizers fuzzer-no-link,${sanitizers})
  endif()
  # Any finding ends the run, so that a test cannot pass over it.
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

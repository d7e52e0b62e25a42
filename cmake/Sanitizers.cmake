# A build of everything under AddressSanitizer and UndefinedBehaviorSanitizer
# (KESTRUNE_SANITIZE, in a build tree of its own), so that the host tests
# run under both. With gcc: clang 14 cannot compile Qt 6's headers against
# libstdc++ 12.
option(KESTRUNE_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KESTRUNE_SANITIZE)
  # Any finding ends the run, so that a test cannot pass over it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

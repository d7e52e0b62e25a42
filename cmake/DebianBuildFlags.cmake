# The Linux build is hardened as Debian builds its packages: with the flags
# dpkg-buildflags gives when every hardening feature is on (the stack
# protector, _FORTIFY_SOURCE, relocations made read-only and bound at start),
# and as a position-independent executable. Of its flags, the optimisation
# and debug ones are left out (the build type sets those), and so are its
# maps of the folder it runs in: the project maps its own source and build
# folders, so that builds in two folders give the same files.
option(KESTRUNE_DEBIAN_BUILD_FLAGS "Build the Linux programs with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT KESTRUNE_DEBIAN_BUILD_FLAGS)
  return()
endif()
find_program(KESTRUNE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KESTRUNE_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags (Debian's package dpkg-dev) gives the Linux build's hardening flags: "
                      "install it, or configure with -DKESTRUNE_DEBIAN_BUILD_FLAGS=OFF")
endif()

# The flags of one of dpkg-buildflags' variables (CPPFLAGS, CXXFLAGS, LDFLAGS), as a list.
function(kestrune_debian_flags variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            "DEB_${variable}_MAINT_STRIP=-g -O2" ${KESTRUNE_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

kestrune_debian_flags(CPPFLAGS cppflags)
kestrune_debian_flags(CXXFLAGS cxxflags)
kestrune_debian_flags(LDFLAGS ldflags)
# _FORTIFY_SOURCE works only on optimised code; glibc warns of it otherwise,
# which -Werror makes an error, so a Debug build goes without.
foreach(flag IN LISTS cppflags)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
endforeach()
add_compile_options(${cxxflags})
add_link_options(${ldflags})
string(JOIN " " shown ${cppflags} ${cxxflags} ${ldflags})
message(STATUS "Debian's hardening flags: ${shown}")

# Position-independent executables whatever the compiler's default, so that
# their addresses are chosen at random as the libraries' are.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

# What the release artefacts carry besides the programs, and the Debian
# package's CPack set-up. scripts/release builds the artefacts from this:
#   the Windows build installs the zip's files (component windows_zip);
#   the Linux build makes the Debian package with `cpack`.
# The texts themselves are in packaging/.
set(KESTRUNE_AUTHORS "The Kestrune Color Name Maker developers")
# The project has no web home or mail domain yet. What needs a domain (the
# package's contact address, the software centre's ID) uses one under
# .invalid, the top-level domain reserved for names that never resolve
# (RFC 2606). Change it here once the project has a domain of its own.
set(KESTRUNE_DOMAIN kestrune-color-name-maker.invalid)
set(KESTRUNE_MAINTAINER "${KESTRUNE_AUTHORS} <developers@${KESTRUNE_DOMAIN}>")
# The ID in reverse-domain form followed by the program's name, all in
# lowercase and with underscores for hyphens, as AppStream asks. (AppStream's
# validator knows only the delegated top-level domains, so it remarks that
# an ID under .invalid "might not" be a reverse domain name.)
string(REPLACE "." ";" domain_parts ${KESTRUNE_DOMAIN})
list(REVERSE domain_parts)
list(JOIN domain_parts "." reverse_domain)
string(REPLACE "-" "_" reverse_domain ${reverse_domain})
set(KESTRUNE_APP_ID ${reverse_domain}.color_name_maker)

set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_output ${PROJECT_BINARY_DIR}/packaging)

# The release's version is the project's; the package's change log, whose
# newest entry must name it, gives the release's date, which the manual page
# and the metainfo's newest release carry.
file(STRINGS ${packaging_source}/debian/changelog changelog_lines)
list(GET changelog_lines 0 changelog_top)
string(REGEX MATCH "\\(([^)]*)\\)" changelog_top "${changelog_top}")
set(changelog_version "${CMAKE_MATCH_1}")
if(NOT changelog_version STREQUAL KESTRUNE_RELEASE_VERSION)
  message(FATAL_ERROR "The newest entry of packaging/debian/changelog names version ${changelog_version}, "
                      "the project (project() in CMakeLists.txt) ${KESTRUNE_RELEASE_VERSION}")
endif()
# The newest entry's trailer line: " -- NAME <ADDRESS>  Fri, 18 Dec 2026 12:00:00 +0000".
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 changelog_trailer)
if(NOT changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/debian/changelog: no date in \"${changelog_trailer}\"")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month LESS 0)
  message(FATAL_ERROR "packaging/debian/changelog: no month in \"${changelog_trailer}\"")
endif()
math(EXPR month "${month} + 1")
math(EXPR day "${day}")  # without a leading zero, as the trailer may have it
foreach(part month day)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(KESTRUNE_RELEASE_DATE ${year}-${month}-${day})

if(WIN32)
  # The zip for players: the program file and three texts in Windows' line ends.
  set(zip_texts ${packaging_output}/windows/ReadMe.txt ${packaging_output}/windows/License.txt
                ${packaging_output}/windows/ThirdPartyNotices.txt)
  configure_file(${packaging_source}/windows/ReadMe.txt ${packaging_output}/windows/ReadMe.txt
                 @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${packaging_output}/windows/License.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${packaging_source}/windows/ThirdPartyNotices.txt ${packaging_output}/windows/ThirdPartyNotices.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS kestrune_color_name_maker RUNTIME DESTINATION . COMPONENT windows_zip)
  install(FILES ${zip_texts} DESTINATION . COMPONENT windows_zip)
  # The zip's name, and the one folder it holds, for scripts/release.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/windows_zip_name
       CONTENT "KestruneColorNameMaker-${KESTRUNE_RELEASE_VERSION}-windows.zip\n")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/windows_zip_folder
       CONTENT "KestruneColorNameMaker-${KESTRUNE_RELEASE_VERSION}\n")
  return()
endif()
if(NOT TARGET kestrune-color-name-maker)
  return()
endif()
include(GNUInstallDirs)

# Everything `cmake --install` installs of the desktop program, in one
# target: the default targets of its folder (the program, its icons), for
# scripts/run to build without the tests. The other installed files are
# written when CMake configures.
get_property(desktop_targets DIRECTORY ${PROJECT_SOURCE_DIR}/src/ui/qt PROPERTY BUILDSYSTEM_TARGETS)
add_custom_target(kestrune_desktop_install)
foreach(target IN LISTS desktop_targets)
  get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
  get_target_property(type ${target} TYPE)
  if(NOT excluded AND NOT type STREQUAL "INTERFACE_LIBRARY")
    add_dependencies(kestrune_desktop_install ${target})
  endif()
endforeach()

# AppStream metainfo, so that software centres list the program. A
# screenshot must be given by its web address, which the project does not
# have yet; a release built with one names it.
set(KESTRUNE_SCREENSHOT_URL "" CACHE STRING "Web address of a picture of the window, for software centres")
if(KESTRUNE_SCREENSHOT_URL)
  string(REPLACE "&" "&amp;" screenshot_url "${KESTRUNE_SCREENSHOT_URL}")
  set(KESTRUNE_METAINFO_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The window, with a name being composed</caption>
      <image>${screenshot_url}</image>
    </screenshot>
  </screenshots>")
else()
  set(KESTRUNE_METAINFO_SCREENSHOTS
      "  <!-- No screenshot: software centres need its web address, an option of scripts/release. -->")
endif()
set(metainfo ${packaging_output}/${KESTRUNE_APP_ID}.metainfo.xml)
configure_file(${packaging_source}/metainfo.xml.in ${metainfo} @ONLY)

# The package's copyright file in Debian's machine-readable form, its
# copyright and licence taken from LICENSE: the permission text, each line
# indented, blank lines written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" KESTRUNE_COPYRIGHT "${licence}")
set(KESTRUNE_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission is hereby granted" permission_start)
string(SUBSTRING "${licence}" ${permission_start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " KESTRUNE_LICENCE_PARAGRAPH " ${licence}")
configure_file(${packaging_source}/debian/copyright.in ${packaging_output}/debian/copyright @ONLY)

# The change log and the manual page, compressed as Debian wants them:
# best compression, no file name or time stamp inside.
function(kestrune_gzip input output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  execute_process(COMMAND gzip -9 --no-name --stdout ${input} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
kestrune_gzip(${packaging_source}/debian/changelog ${packaging_output}/debian/changelog.gz)
set(manual_page ${packaging_output}/debian/kestrune-color-name-maker.1)
configure_file(${packaging_source}/debian/kestrune-color-name-maker.1.in ${manual_page} @ONLY)
kestrune_gzip(${manual_page} ${manual_page}.gz)

set(package_docs ${CMAKE_INSTALL_DATADIR}/doc/kestrune-color-name-maker)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT release_metadata)
install(FILES ${packaging_output}/debian/copyright ${packaging_output}/debian/changelog.gz
        DESTINATION ${package_docs} COMPONENT release_metadata)
install(FILES ${manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT release_metadata)

# The Debian package: the desktop program with its menu entry and icons,
# and the files above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrune-color-name-maker)
set(CPACK_PACKAGE_VERSION ${KESTRUNE_RELEASE_VERSION})
set(CPACK_PACKAGE_VENDOR ${KESTRUNE_AUTHORS})
set(CPACK_PACKAGE_CONTACT ${KESTRUNE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose a coloured player name for Kestrune")
# The long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kestrune shows certain control characters inside a player's name as"
  "colours. This program composes such a name: type the name, pick one of"
  "30 colours and press Add to append that colour's code, then press Copy"
  "Name to put the name on the clipboard, ready to paste into Kestrune's"
  "configuration file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} desktop_program /
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} release_metadata /)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# Stripped of symbols, and of the compilers' version notes (.comment), which
# strip keeps: cmake/StripComments.cmake runs on the package's files.
set(CPACK_STRIP_FILES ON)
set(CPACK_KESTRUNE_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripComments.cmake)
# Directories as Debian's policy has them, whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for games, installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the libraries the program links, as dpkg-shlibdeps finds them,
# and faces for the window's described ones, which the program asks
# fontconfig for. Liberation Sans has Arial's metrics, so every caption fits
# as designed. No free face has Verdana's metrics: fontconfig answers
# Verdana with DejaVu Sans, the usual stand-in (a Verdana-like humanist
# face, as wide), which Qt needs anyway; fonts-dejavu-extra brings its
# Bold Oblique, which the frames' bold italic captions are drawn with
# (without it fontconfig slants the upright bold face itself). Liberation
# Sans 1 (fonts-liberation) first: with it the window is the README's
# picture to the pixel; version 2's hinting differs (2,110 pixels). And
# Qt's Wayland plugin: on a Wayland session without X (or a compositor that
# frames windows, where the window goes native), Qt has nothing else to
# open the window with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2, fonts-dejavu-core, fonts-dejavu-extra, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): removes the
# .comment section, the compilers' version notes, from each program the
# package installs. Debian's packages carry none (lintian's
# binary-has-unneeded-section).
file(GLOB programs LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
if(NOT programs)
  message(FATAL_ERROR "no program in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_KESTRUNE_OBJCOPY} --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game keeps the rule of the build tree: the stud book lies beside the programs that
# read it, in a folder of their own. The commands, in the games folder as Debian keeps games, are
# relative symbolic links into that folder; the programs find their folder through /proc/self/exe,
# which names the link's target.
include(GNUInstallDirs)

set(KESTROVA_APP_ID io.github.kestrova.Kestrova)
set(KESTROVA_INSTALL_PROGRAM_DIR lib/kestrova CACHE STRING
    "Folder, relative to the prefix, of the game, the maintainer's tool and the stud book")
set(KESTROVA_INSTALL_COMMAND_DIR games CACHE STRING
    "Folder, relative to the prefix, of the commands kestrova and kestrova-tool")
set(KESTROVA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)
set(KESTROVA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kestrova)
# The same folders whatever the umask of the machine that installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The picture loader, where it is built, is started by the game from their common folder: a
# program, but no command.
set(commands kestrova kestrova-tool)
set(programs ${commands})
if(TARGET kestrova-picture)
  list(APPEND programs kestrova-picture)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION ${KESTROVA_INSTALL_PROGRAM_DIR})
# Stripped, as for the package, they also lose the compilers' version notes, as Debian strips its programs.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${programs})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KESTROVA_INSTALL_PROGRAM_DIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${PROJECT_SOURCE_DIR}/data/UMA1.dat ${PROJECT_SOURCE_DIR}/data/UMA2.dat ${PROJECT_SOURCE_DIR}/data/UMA3.dat
        DESTINATION ${KESTROVA_INSTALL_PROGRAM_DIR})

file(RELATIVE_PATH program_dir_from_command_dir
     ${CMAKE_INSTALL_PREFIX}/${KESTROVA_INSTALL_COMMAND_DIR} ${CMAKE_INSTALL_PREFIX}/${KESTROVA_INSTALL_PROGRAM_DIR})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/path-links)
foreach(command IN LISTS commands)
  file(CREATE_LINK ${program_dir_from_command_dir}/${command} ${CMAKE_BINARY_DIR}/path-links/${command} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/path-links/${command} DESTINATION ${KESTROVA_INSTALL_COMMAND_DIR})
endforeach()

install(FILES ${KESTROVA_DESKTOP_DIR}/${KESTROVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KESTROVA_DESKTOP_DIR}/${KESTROVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${KESTROVA_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual pages and the changelog, compressed as Debian keeps them: gzip -9 without the file's
# name and time, so that the same text always gives the same bytes.
function(kestrova_gzip input output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${input} ${output}
    DEPENDS ${input} VERBATIM)
endfunction()

# The release month of the manual pages is the last changelog entry's.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE ".*, [0-9]+ ([A-Z][a-z][a-z]) ([0-9]+) .*" "\\1 \\2" KESTROVA_RELEASE_MONTH "${changelog_trailer}")
set(compressed)
foreach(command IN LISTS commands)
  configure_file(${PROJECT_SOURCE_DIR}/man/${command}.6.in ${CMAKE_BINARY_DIR}/man/${command}.6 @ONLY)
  kestrova_gzip(${CMAKE_BINARY_DIR}/man/${command}.6 ${CMAKE_BINARY_DIR}/man/${command}.6.gz)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/man/${command}.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${command}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
kestrova_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
list(APPEND compressed ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_target(kestrova_compressed_docs ALL DEPENDS ${compressed})

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${KESTROVA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrova.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME kestrova)

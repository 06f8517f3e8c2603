# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game in Debian's games layout (cmake/KestrovaLayout.cmake gives the folders). The
# Debian package is built from debian/ with dpkg-buildpackage, which strips the programs, keeps
# their debugging symbols in a package of their own and adds the copyright file and the changelog.
include(GNUInstallDirs)

set(KESTROVA_APP_ID io.github.kestrova.Kestrova)
set(KESTROVA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)
set(KESTROVA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kestrova)
# The same folders whatever the umask of the machine that installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(commands kestrova kestrova-tool)
install(TARGETS ${commands} RUNTIME DESTINATION ${KESTROVA_INSTALL_COMMAND_DIR})
# The picture loader, where it is built, is a program the game starts, but no command.
if(TARGET kestrova-picture)
  install(TARGETS kestrova-picture RUNTIME DESTINATION ${KESTROVA_INSTALL_LOADER_DIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/UMA1.dat ${PROJECT_SOURCE_DIR}/data/UMA2.dat ${PROJECT_SOURCE_DIR}/data/UMA3.dat
        DESTINATION ${KESTROVA_INSTALL_STUD_BOOK_DIR})

install(FILES ${KESTROVA_DESKTOP_DIR}/${KESTROVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KESTROVA_DESKTOP_DIR}/${KESTROVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${KESTROVA_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The changelog names this version of the game; its last entry dates the manual pages.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^kestrova \\(${PROJECT_VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "debian/changelog begins with \"${changelog_top}\", not with version ${PROJECT_VERSION}-N")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE ".*, [0-9]+ ([A-Z][a-z][a-z]) ([0-9]+) .*" "\\1 \\2" KESTROVA_RELEASE_MONTH "${changelog_trailer}")

# The manual pages, compressed as Debian keeps them: gzip -9 without the file's name and time, so
# that the same text always gives the same bytes.
set(KESTROVA_STUD_BOOK_PATH ${CMAKE_INSTALL_PREFIX}/${KESTROVA_INSTALL_STUD_BOOK_DIR})
set(KESTROVA_LOADER_PATH ${CMAKE_INSTALL_PREFIX}/${KESTROVA_INSTALL_LOADER_DIR}/kestrova-picture)
set(compressed)
foreach(command IN LISTS commands)
  set(page ${CMAKE_BINARY_DIR}/man/${command}.6)
  configure_file(${PROJECT_SOURCE_DIR}/man/${command}.6.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${page} ${page}.gz
                     DEPENDS ${page} VERBATIM)
  list(APPEND compressed ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
add_custom_target(kestrova_manual_pages ALL DEPENDS ${compressed})

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${KESTROVA_DOC_DIR})

# SPDX-License-Identifier: GPL-3.0-or-later
# The installed layout of Debian's games: the commands in the games folder, the stud book with the
# game's other data, and the picture loader, a program the game starts but no command, with the
# helper programs. The programs find the installed folders relative to their own, so the tree can
# be installed under any prefix.
set(KESTROVA_INSTALL_COMMAND_DIR games CACHE STRING
    "Folder, relative to the prefix, of the commands kestrova and kestrova-tool")
set(KESTROVA_INSTALL_STUD_BOOK_DIR share/games/kestrova CACHE STRING
    "Folder, relative to the prefix, of the stud book")
set(KESTROVA_INSTALL_LOADER_DIR libexec/kestrova CACHE STRING
    "Folder, relative to the prefix, of the picture loader kestrova-picture")

foreach(dir STUD_BOOK LOADER)
  file(RELATIVE_PATH KESTROVA_${dir}_FROM_PROGRAM
       /prefix/${KESTROVA_INSTALL_COMMAND_DIR} /prefix/${KESTROVA_INSTALL_${dir}_DIR})
endforeach()

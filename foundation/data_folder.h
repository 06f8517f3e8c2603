// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds the stud book and its picture loader. In a build tree both lie beside the
// programs; an installed game keeps them where Debian keeps a game's data and helper programs, in
// folders given relative to the programs' own. A test or the maintainer's tool may point the
// stud-book reader elsewhere.

#include "foundation/seam.h"

#include <QString>

namespace kestrova {

struct GameFolders {
    QString studBook;  // the folder of UMA1.dat, UMA2.dat and UMA3.dat
    QString loader;    // the path of the picture loader program
};

// The folder of the running program, through the kernel: it needs no application object and
// names a symbolic link's target.
QString ProgramFolder();

// The game's folders for a program in `programFolder`: beside it when the loader or a stud-book
// file lies there, as in a build tree; otherwise the installed folders.
GameFolders LocateGameFolders(const QString& programFolder);

// LocateGameFolders for the running program.
const GameFolders& RunningGameFolders();

// Until the guard goes, the stud book is read from `folder`; an empty folder is the located one.
Seam<QString>::Replacement ReplaceDataFolder(const QString& folder);

QString DataFolder();

}  // namespace kestrova

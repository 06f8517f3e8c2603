// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/data_folder.h"

#include "foundation/stud_book_format.h"

#include <QDir>
#include <QFileInfo>

namespace kestrova {
namespace {

// The picture loader's file name, searched for beside the program and joined to the loader folder.
const QString kLoaderName = QStringLiteral("kestrova-picture");

Seam<QString>& Override()
{
    // A function-local static, built on first use whatever the order of static initialisation.
    static Seam<QString> seam;
    return seam;
}

bool HoldsGameFiles(const QDir& folder)
{
    // Either the loader or any single stud-book file is enough to treat the folder as a build
    // tree.
    if (folder.exists(kLoaderName)) return true;
    for (int16_t fileNo = 0; fileNo < kStudBookFileCount; ++fileNo)
        if (folder.exists(QString::fromLatin1(LayoutOf(fileNo).fileName))) return true;
    return false;
}

}  // namespace

QString ProgramFolder() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath(); }

// Relative folders keep an installed tree movable: /usr, /usr/local or a staging root alike.
GameFolders LocateGameFolders(const QString& programFolder)
{
    const QDir program(programFolder);
    if (HoldsGameFiles(program)) return {program.path(), program.filePath(kLoaderName)};
    // The two macros hold paths relative to the program folder; cleanPath folds away their ".."
    // parts.
    return {QDir::cleanPath(program.filePath(QStringLiteral(KESTROVA_STUD_BOOK_FROM_PROGRAM))),
            QDir::cleanPath(program.filePath(QStringLiteral(KESTROVA_LOADER_FROM_PROGRAM "/") + kLoaderName))};
}

const GameFolders& RunningGameFolders()
{
    // Located once per process; a later move of the program is not seen.
    static const GameFolders folders = LocateGameFolders(ProgramFolder());
    return folders;
}

Seam<QString>::Replacement ReplaceDataFolder(const QString& folder) { return {Override(), folder}; }

// An empty replacement falls back to the located stud-book folder.
QString DataFolder() { return Override().Current().isEmpty() ? RunningGameFolders().studBook : Override().Current(); }

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/install_check.h"

#include "foundation/regular_file.h"
#include "foundation/stud_book_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrova {

// Opened as the reader opens them, so a folder or a FIFO under a stud-book name counts as unreadable.
QStringList UnreadableStudBookFiles(const QString& folder)
{
    QStringList unreadable;
    for (int16_t fileNo = 0; fileNo < kStudBookFileCount; ++fileNo) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(LayoutOf(fileNo).fileName));
        if (OpenRegularFile(QFile::encodeName(path)).failure != OpenFailure::None) unreadable.append(path);
    }
    return unreadable;
}

bool IsStartableProgram(const QString& path)
{
    const QFileInfo program(path);
    return program.isFile() && program.isExecutable();
}

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/data_folder.h"

#include <QFileInfo>

namespace kestrova {
namespace {

Seam<QString>& Override()
{
    static Seam<QString> seam;
    return seam;
}

}  // namespace

// Read from the kernel, so it needs no application object and works from any caller.
QString ProgramFolder() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath(); }

Seam<QString>::Replacement ReplaceDataFolder(const QString& folder) { return {Override(), folder}; }

QString DataFolder() { return Override().Current().isEmpty() ? ProgramFolder() : Override().Current(); }

}  // namespace kestrova

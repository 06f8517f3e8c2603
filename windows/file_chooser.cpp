// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/file_chooser.h"

#include "picture/picture_format.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace kestrova {
namespace {

Seam<FileChooser>& Chooser()
{
    static Seam<FileChooser> seam;
    return seam;
}

QString PictureFilter()
{
    QStringList patterns;
    for (const QString& suffix : PictureFileSuffixes()) patterns << QStringLiteral("*.") + suffix;
    // Each suffix becomes a pattern, so "png" and "jpg" give "*.png *.jpg". The ";;" separates
    // this filter from the all-files one, and the context must match the translations'
    // "FileChooser".
    return QCoreApplication::translate("FileChooser", "画像ファイル (%1);;すべてのファイル (*)").arg(patterns.join(u' '));
}

}  // namespace

Seam<FileChooser>::Replacement ReplaceFileChooser(FileChooser chooser) { return {Chooser(), std::move(chooser)}; }

QStringList ChoosePictureFiles(QWidget* parent, const QString& startFolder)
{
    // A non-empty replacement chooser takes over entirely. An empty std::function converts to
    // false and falls through to the platform's dialog.
    if (const FileChooser& chooser = Chooser().Current()) return chooser(parent, startFolder);
    const QString title = QCoreApplication::translate("FileChooser", "画像ファイルを開く");
    return QFileDialog::getOpenFileNames(parent, title, startFolder, PictureFilter());
}

}  // namespace kestrova

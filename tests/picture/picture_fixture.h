// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures for the intake's tests: the committed ones, and small hostile files made on the spot.

#include "tests/support/picture_bytes.h"
#include "tests/support/png_bytes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace kestrova::testing {

QString CommittedPicture(const char* name);
QByteArray FileBytes(const QString& path);

// An uncompressed 32-bit bitmap header claiming 2147483647 x 2147483647 pixels, and no pixels.
QByteArray BoundlessBmp();

// A folder of its own for files a test writes.
class PictureFolder {
public:
    QString Write(const QString& name, const QByteArray& bytes);
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

}  // namespace kestrova::testing

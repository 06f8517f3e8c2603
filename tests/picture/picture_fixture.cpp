// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/picture/picture_fixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kestrova::testing {

QString CommittedPicture(const char* name)
{
    // Joins the name to the folder fixed at build time by KESTROVA_TEST_PICTURES_DIR, without
    // checking that the file exists.
    return QDir(QStringLiteral(KESTROVA_TEST_PICTURES_DIR)).filePath(QString::fromUtf8(name));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A failed open is recorded as a non-fatal test failure naming the path, and readAll on the
    // unopened file then gives empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

QByteArray BoundlessBmp()
{
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    // The pixel data is said to start at offset 54, which is the very end of this 54-byte buffer,
    // so no pixel byte follows the header.
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(0x7FFFFFFF, header.data() + 18);
    qToLittleEndian<qint32>(0x7FFFFFFF, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(32, header.data() + 28);
    return header;
}

QString PictureFolder::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = folder_.filePath(name);
    QFile file(path);
    // Truncate replaces any earlier file of the same name.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(bytes);
    return path;
}

}  // namespace kestrova::testing

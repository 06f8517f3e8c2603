// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/stud_book_fixture.h"

#include <QDir>
#include <QFile>

namespace kestrova::testing {

void StudBookFixture::SetUp()
{
    // State is reset first, so it is reset even when the folder check below stops the test.
    ResetGameState();
    // The ASSERT in SetUp ends the test when the temporary folder could not be created.
    ASSERT_TRUE(folder_.isValid());
}

void StudBookFixture::TearDown() { ResetGameState(); }

QString StudBookFixture::PathOf(int16_t fileNo) const
{
    // The file name comes from the file's layout and is joined to the temporary folder.
    return QDir(folder_.path()).filePath(QString::fromLatin1(LayoutOf(fileNo).fileName));
}

void StudBookFixture::WriteRecords(int16_t fileNo, const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts) {
        const std::optional<QByteArray> record = PackRecord(fileNo, text);
        // A text that PackRecord rejects fails the test with that text and returns before any file
        // is written.
        ASSERT_TRUE(record.has_value()) << qUtf8Printable(text);
        bytes.append(*record);
    }
    WriteBytes(fileNo, bytes);
}

void StudBookFixture::WriteBytes(int16_t fileNo, const QByteArray& bytes)
{
    QFile file(PathOf(fileNo));
    // Truncate makes a second write to the same file replace it, instead of leaving old bytes past
    // the new end.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace kestrova::testing

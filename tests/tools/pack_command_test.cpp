// SPDX-License-Identifier: GPL-3.0-or-later
// Where "studbook pack" reads and writes: the folders its options name, or data under the
// current folder in the source tree; never a folder of the machine that built the tool.

#include "foundation/stud_book_format.h"
#include "tools/tool_command.h"
#include "tools/tool_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrova::tool {
namespace {

const QString kSourceData = QStringLiteral(KESTROVA_SOURCE_DATA_DIR);

class PackCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString Path(const QString& relative) const { return QDir(scratch.path()).filePath(relative); }

    // The stud book's real tables, copied into a folder of the scratch folder.
    void CopyTables(const QString& folder) const
    {
        ASSERT_TRUE(QDir().mkpath(Path(folder)));
        for (const char* table : {"stallions.tsv", "mares.tsv", "ancestors.tsv"})
            ASSERT_TRUE(QFile::copy(QDir(kSourceData).filePath(QString::fromLatin1(table)),
                                    QDir(Path(folder)).filePath(QString::fromLatin1(table))));
    }

    // Packed from the real tables, the files are the committed ones.
    void ExpectPackedInto(const QString& folder) const
    {
        for (int16_t fileNo = 0; fileNo < kStudBookFileCount; ++fileNo) {
            const QString name = QString::fromLatin1(LayoutOf(fileNo).fileName);
            QFile packed(QDir(Path(folder)).filePath(name));
            QFile committed(QDir(kSourceData).filePath(name));
            ASSERT_TRUE(packed.open(QIODevice::ReadOnly)) << qUtf8Printable(packed.fileName());
            ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
            EXPECT_EQ(packed.readAll(), committed.readAll()) << qUtf8Printable(name);
        }
    }

    static int Pack(const QStringList& options) { return StudBookCommand().run(QStringList{"pack"} + options); }

    const QString previous = QDir::currentPath();
    QTemporaryDir scratch;
};

TEST_F(PackCommand, InTheSourceTreeUsesDataUnderTheCurrentFolder)
{
    CopyTables("data");
    EXPECT_EQ(Pack({}), 0);
    ExpectPackedInto("data");
}

TEST_F(PackCommand, TakesItsFoldersFromTheOptions)
{
    CopyTables("tables");
    ASSERT_TRUE(QDir().mkpath(Path("packed")));
    EXPECT_EQ(Pack({"--source", Path("tables"), "--out", Path("packed")}), 0);
    ExpectPackedInto("packed");

    EXPECT_EQ(Pack({"--source", "tables"}), 0);
    ExpectPackedInto("tables");
}

TEST_F(PackCommand, ElsewhereSaysWhatItNeeds)
{
    QString message;
    try {
        Pack({"--out", Path("packed")});
    } catch (const ToolError& error) {
        message = error.message;
    }
    EXPECT_TRUE(message.contains("data/stallions.tsv")) << qUtf8Printable(message);
    EXPECT_TRUE(message.contains("--source DIR")) << qUtf8Printable(message);
}

}  // namespace
}  // namespace kestrova::tool

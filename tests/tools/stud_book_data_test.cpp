// SPDX-License-Identifier: GPL-3.0-or-later
// The committed stud book: its packed files match its source, every record reads,
// and its bloodlines meet the inbreeding targets.

#include "foundation/data_folder.h"
#include "foundation/game_state.h"
#include "foundation/stud_book_format.h"
#include "foundation/stud_book_reader.h"
#include "tests/support/stud_book_fixture.h"
#include "tools/inbreeding_stats.h"
#include "tools/stud_book_source.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kestrova::tool {
namespace {

// The source data folder, fixed at build time; it holds both the packed files and the source
// tables.
const QString kDataFolder = QStringLiteral(KESTROVA_SOURCE_DATA_DIR);

QByteArray Committed(int16_t fileNo)
{
    QFile file(QDir(kDataFolder).filePath(QString::fromLatin1(LayoutOf(fileNo).fileName)));
    // A missing committed file reads as empty bytes, so the tests then fail as a mismatch or a
    // count of zero records instead of stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record count is the file size divided by the layout's record length; integer division drops
// any partial record at the end.
int RecordsOf(int16_t fileNo) { return static_cast<int>(Committed(fileNo).size() / LayoutOf(fileNo).recordLength); }

class StudBookData : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }

private:
    // The stud-book reader is pointed at the source data folder for as long as the fixture lives.
    const Seam<QString>::Replacement dataFolder_ = ReplaceDataFolder(kDataFolder);
};

TEST_F(StudBookData, PackingTheSourceReproducesTheCommittedFiles)
{
    // Packing the loaded source tables must reproduce each committed file byte for byte.
    const std::array<QByteArray, 3> packed = PackStudBook(LoadStudBookSource(kDataFolder));
    for (int16_t fileNo = 0; fileNo < kStudBookFileCount; ++fileNo)
        EXPECT_TRUE(packed[static_cast<std::size_t>(fileNo)] == Committed(fileNo))
            << LayoutOf(fileNo).fileName << " is stale: run kestrova-tool studbook pack";
}

// A record that does not read is a failed assertion here, not the end of the test program.
TEST_F(StudBookData, EveryRecordReadsBack)
{
    // For this test the fatal error reporter and the program end hook are replaced with ones that
    // do nothing. A failing read is then caught by EndsTheProgram and becomes a failed expectation
    // naming the file and the record.
    const auto reporter = ReplaceFatalErrorReporter([](const QString&, const QString&) {});
    const auto programEnd = ReplaceProgramEndHook([](int) {});
    for (int16_t fileNo = 0; fileNo < kStudBookFileCount; ++fileNo)
        for (int i = 0; i < RecordsOf(fileNo); ++i)
            EXPECT_FALSE(testing::EndsTheProgram([&] { ReadStudBook(fileNo, i); }))
                << LayoutOf(fileNo).fileName << " record " << i;
    // Lower bounds on the record counts, so a truncated file cannot pass the loop above just by
    // holding few records.
    EXPECT_GE(RecordsOf(kStallionFile), 33);
    EXPECT_GE(RecordsOf(kMareFile), 32);
    EXPECT_GE(RecordsOf(kAncestorFile), 456);
}

TEST_F(StudBookData, MeetsTheInbreedingTargets)
{
    // Inbreeding is measured over every stallion and mare in the committed files, and each target
    // that is not met fails with its description and measured value.
    for (const StatTarget& target : TargetsOf(MeasureInbreeding(RecordsOf(kStallionFile), RecordsOf(kMareFile))))
        EXPECT_TRUE(target.Met()) << target.what << ": " << target.value;
}

}  // namespace
}  // namespace kestrova::tool

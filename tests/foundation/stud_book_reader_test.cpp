// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/stud_book_reader.h"

#include "tests/support/stud_book_fixture.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <limits>
#include <sys/stat.h>

namespace kestrova {
namespace {

using testing::EndsTheProgram;

// The tests below call WriteRecords, ReadStudBook, PathOf and WriteBytes, and read game,
// fatalErrors, lastTitle and lastText without qualification. EndsTheProgram wraps a call that is
// expected to take the fatal path.
class StudBookReader : public testing::StudBookFixture {};

// A name and then nine numbers. The first test matches them in order to uma1Spe, Sta, Spi, Range,
// Seed, No, Kei, QuaType and DartType.
const QString kStallion = u"ハヤテノツバサ,20,22,18,3,7,12,0,1,2"_qs;
// A name and then seven numbers. The seventh field goes to uma2No and the eighth to uma2Kei, so
// the mare's No and Kei come in the opposite order to the stallion's.
const QString kMare = u"マリンノクターン,16,14,14,2,5,13,1"_qs;

TEST_F(StudBookReader, ReadsEveryFieldOfAStallionAndAMare)
{
    // A dummy record sits at index 0, so reading index 1 shows that the reader picks its record by
    // number rather than taking the first.
    WriteRecords(kStallionFile, {u"ダミー,1,1,1,1,1,1,1,1,1"_qs, kStallion});
    WriteRecords(kMareFile, {kMare});
    ReadStudBook(kStallionFile, 1);
    ReadStudBook(kMareFile, 0);
    // The stallion file fills the uma1 fields and the mare file fills the uma2 fields, so both
    // reads can be checked after the second one.
    const StudBookBuffers& b = game.studBook;
    EXPECT_EQ(b.uma1Name, u"ハヤテノツバサ"_qs);
    EXPECT_EQ((std::array{b.uma1Spe, b.uma1Sta, b.uma1Spi, b.uma1Range, b.uma1Seed}), (std::array<int16_t, 5>{20, 22, 18, 3, 7}));
    EXPECT_EQ(b.uma1No, 12);
    EXPECT_EQ((std::array{b.uma1Kei, b.uma1QuaType, b.uma1DartType}), (std::array<int16_t, 3>{0, 1, 2}));
    EXPECT_EQ(b.uma2Name, u"マリンノクターン"_qs);
    EXPECT_EQ((std::array{b.uma2Spe, b.uma2Sta, b.uma2Spi, b.uma2Range, b.uma2Seed, b.uma2Kei}),
              (std::array<int16_t, 6>{16, 14, 14, 2, 5, 1}));
    EXPECT_EQ(b.uma2No, 13);
    EXPECT_EQ(fatalErrors, 0);
}

TEST_F(StudBookReader, AncestorFields)
{
    struct Case {
        QString text;
        QString name, name2, fNo, mNo;
    };
    // Case i is written as record i and read back with record number i. The reader keeps the first
    // four fields as text and ignores any fields after the fourth, up to eleven in all.
    const Case cases[] = {
        {u"A,B,0,0"_qs, "A", "B", "0", "0"},
        {u"A,,12,0"_qs, "A", "", "12", "0"},
        {u"A,,0,0,"_qs, "A", "", "0", "0"},                                  // a trailing comma adds an empty fifth field
        {u"A,B"_qs, "A", "B", "", ""},                                       // missing fields become empty text
        {u"A,B,1,2,5,6,7,8,9,10,11"_qs, "A", "B", "1", "2"},                 // eleven fields read
        {QString(35, QChar(u'ア')), QString(35, QChar(u'ア')), "", "", ""},  // a payload with no terminator
    };
    QStringList texts;
    for (const Case& c : cases) texts.append(c.text);
    WriteRecords(kAncestorFile, texts);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        ReadStudBook(kAncestorFile, i);
        const StudBookBuffers& b = game.studBook;
        EXPECT_EQ((QStringList{b.uma3Name, b.uma3Name2, b.uma3FNo, b.uma3MNo}),
                  (QStringList{cases[i].name, cases[i].name2, cases[i].fNo, cases[i].mNo}))
            << qUtf8Printable(cases[i].text);
    }
    EXPECT_EQ(fatalErrors, 0);
}

TEST_F(StudBookReader, ReadingOneFileLeavesTheOthersBuffersAlone)
{
    WriteRecords(kStallionFile, {kStallion});
    WriteRecords(kAncestorFile, {u"A,B,1,2"_qs});
    // These values are set in advance so the test can show that a stallion read writes only the
    // uma1 fields.
    game.studBook.uma2Name = u"そのまま"_qs;
    game.studBook.uma3Name = u"そのまま"_qs;
    ReadStudBook(kStallionFile, 0);
    EXPECT_EQ(game.studBook.uma2Name, u"そのまま"_qs);
    EXPECT_EQ(game.studBook.uma3Name, u"そのまま"_qs);
}

TEST_F(StudBookReader, BadRecordsTakeTheFatalPath)
{
    // Each pair is a file number and one record. WriteRecords rewrites the file on every pass, so
    // the bad record is always at index 0.
    const std::pair<int16_t, QString> bad[] = {
        {kAncestorFile, u"A,B,1,2,5,6,7,8,9,10,11,12"_qs},  // a twelfth field
        {kStallionFile, u"A,40000,1,1,1,1,1,1,1,1"_qs},     // does not fit 16 bits
        {kStallionFile, u"A,,1,1,1,1,1,1,1,1"_qs},          // empty numeric field
        {kStallionFile, u"A,1,1,1,1,1,1,1,1"_qs},           // numeric field missing
        {kMareFile, u"A,1,x,1,1,1,1,1"_qs},                 // not a number
        {kMareFile, u"A,1,1,1,1,1,9999999999,1"_qs},        // does not fit 32 bits
        {kMareFile, u"A,1, 1,1,1,1,1,1"_qs},                // only plain digits
        {kMareFile, u"A,1,-,1,1,1,1,1"_qs},
    };
    for (const auto& [fileNo, text] : bad) {
        WriteRecords(fileNo, {text});
        EXPECT_TRUE(EndsTheProgram([&] { ReadStudBook(fileNo, 0); })) << qUtf8Printable(text);
    }
    // The count is one per case, which shows that each record failed exactly once.
    EXPECT_EQ(fatalErrors, int(std::size(bad)));
    // Every fatal path shows the same title and text; the test checks them once, after the last
    // case.
    EXPECT_EQ(lastTitle, u"実行エラー"_qs);
    EXPECT_EQ(lastText, u"予期せぬエラーが発生しました。\r\n強制終了します。"_qs);
}

TEST_F(StudBookReader, NegativeValuesAreRead)
{
    // The sixth field is uma1Seed, and -32768 is the smallest 16-bit value, so it is still
    // accepted.
    WriteRecords(kStallionFile, {u"A,-5,1,1,1,-32768,-7,1,1,1"_qs});
    ReadStudBook(kStallionFile, 0);
    EXPECT_EQ(game.studBook.uma1Spe, -5);
    EXPECT_EQ(game.studBook.uma1Seed, -32768);
    EXPECT_EQ(game.studBook.uma1No, -7);
}

// Leading zeros do not count against a field's width. 00000000001 reads as 1, -000032768 reads as
// the 16-bit minimum, and records B and C put the 32-bit extremes in the seventh field, which is
// uma1No.
TEST_F(StudBookReader, TheValueDecidesNotTheNumberOfDigits)
{
    WriteRecords(kStallionFile, {u"A,00000000001,-000032768,1,1,1,1,1,1,1"_qs, u"B,1,1,1,1,1,-2147483648,1,1,1"_qs,
                                 u"C,1,1,1,1,1,00002147483647,1,1,1"_qs});
    ReadStudBook(kStallionFile, 0);
    EXPECT_EQ(game.studBook.uma1Spe, 1);
    EXPECT_EQ(game.studBook.uma1Sta, -32768);
    ReadStudBook(kStallionFile, 1);
    EXPECT_EQ(game.studBook.uma1No, std::numeric_limits<int32_t>::min());
    ReadStudBook(kStallionFile, 2);
    EXPECT_EQ(game.studBook.uma1No, std::numeric_limits<int32_t>::max());

    // The first row is 32768, one above the 16-bit maximum of 32767. The last row is about 1e20,
    // which is above 2^64 (about 1.8e19), so the range check cannot rely on a 64-bit accumulator.
    const QString tooLarge[] = {
        u"A,000000000032768,1,1,1,1,1,1,1,1"_qs,  // one past 16 bits, behind zeros
        u"A,1,1,1,1,1,2147483648,1,1,1"_qs,       // one past 32 bits
        u"A,1,1,1,1,1,-2147483649,1,1,1"_qs,
        u"A,1,1,1,1,1,99999999999999999999,1,1,1"_qs,  // past 64 bits too
    };
    for (const QString& text : tooLarge) {
        WriteRecords(kStallionFile, {text});
        EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kStallionFile, 0); })) << qUtf8Printable(text);
    }
    EXPECT_EQ(fatalErrors, int(std::size(tooLarge)));
}

TEST_F(StudBookReader, DamagedOrMissingFilesTakeTheFatalPath)
{
    // Two records give indexes 0 and 1, so index 2 is past the end.
    WriteRecords(kAncestorFile, {u"A,B,0,0"_qs, u"C,D,0,0"_qs});
    EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kAncestorFile, -1); }));  // record number 0 passed on
    EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kAncestorFile, 2); }));   // past the end
    EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kMareFile, 0); }));       // no such file

    // The stored record is the scrambled payload followed by a check byte. Flipping one payload
    // bit leaves that check byte stale, so the read must reject the record.
    QByteArray bytes = *PackRecord(kAncestorFile, u"A,B,0,0"_qs);
    bytes[3] = static_cast<char>(bytes[3] ^ 0x01);  // payload changed, check byte not
    WriteBytes(kAncestorFile, bytes);
    EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kAncestorFile, 0); }));

    WriteBytes(kAncestorFile, bytes.first(40));  // truncated record
    EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kAncestorFile, 0); }));
    // Five fatal paths: the three calls above, the altered byte, and the cut file.
    EXPECT_EQ(fatalErrors, 5);
}

// Each must end the program with the message at once, never wait for a writer or read
// without end; a link to a good file still reads.
TEST_F(StudBookReader, OnlyRegularFilesAreRead)
{
    // Each case puts something that is not a regular file at the ancestor file's path. After the
    // check, it is removed: remove deletes the pipe or the link itself, and rmdir handles the
    // folder.
    const QString path = PathOf(kAncestorFile);
    const std::pair<const char*, std::function<void()>> notFiles[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
        {"a link to /dev/null", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path)); }},
    };
    for (const auto& [what, make] : notFiles) {
        make();
        EXPECT_TRUE(EndsTheProgram([] { ReadStudBook(kAncestorFile, 0); })) << what;
        ASSERT_TRUE(QFile::remove(path) || QDir().rmdir(path));
    }
    EXPECT_EQ(fatalErrors, int(std::size(notFiles)));

    // A link whose target is a regular file is still read, so the reader does not refuse every
    // link.
    WriteRecords(kAncestorFile, {u"A,B,0,0"_qs});
    ASSERT_TRUE(QFile::rename(path, path + u".real"_qs));
    ASSERT_TRUE(QFile::link(path + u".real"_qs, path));
    ReadStudBook(kAncestorFile, 0);
    EXPECT_EQ(game.studBook.uma3Name2, u"B"_qs);
}

// For each file number, a payload of exactly payloadUnits characters packs to recordLength bytes,
// and the last byte is CheckByte over the rest. Unscrambling and decoding return the text, and one
// extra character makes PackRecord return no value.
TEST(StudBookFormat, PackedRecordsHaveTheFixedLengthAndRoundTrip)
{
    for (int16_t fileNo = 0; fileNo < kStudBookFileCount; ++fileNo) {
        const StudBookLayout& layout = LayoutOf(fileNo);
        const QString text = QString(layout.payloadUnits, QChar(u'ウ'));
        QByteArray record = *PackRecord(fileNo, text);
        ASSERT_EQ(record.size(), layout.recordLength);
        EXPECT_EQ(CheckByte(record.first(record.size() - 1)), static_cast<uint8_t>(record.back()));
        QByteArray payload = record.first(record.size() - 1);
        UnscrambleRecord(payload);
        EXPECT_EQ(DecodePayload(payload), text);
        EXPECT_FALSE(PackRecord(fileNo, text + QChar(u'ウ')).has_value());
    }
}

TEST(StudBookFormat, KeyStream)
{
    // "A" (0x0041) stored under the first two key bytes: 'M' - 28 and 28.
    QByteArray payload("\x41\x00", 2);
    UnscrambleRecord(payload);
    EXPECT_EQ(static_cast<uint8_t>(payload[0]), 0x41 ^ ('M' - 28));
    EXPECT_EQ(static_cast<uint8_t>(payload[1]), 28);
    // The key repeats after 17 characters (34 bytes).
    QByteArray zeros(36, '\0');
    UnscrambleRecord(zeros);
    EXPECT_EQ(zeros[34], zeros[0]);
}

}  // namespace
}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_hyo.h"
#include "foundation/data_folder.h"
#include "foundation/fatal_error.h"
#include "foundation/game_state.h"
#include "foundation/stud_book_format.h"
#include "tests/windows/game_fixture.h"
#include "windows/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrova {
namespace {

// A game whose stud book is a copy that the test may damage while the game runs.
class DamagedStudBook : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(book_));
        for (int16_t fileNo : {kStallionFile, kMareFile, kAncestorFile}) {
            const QString name = QString::fromLatin1(LayoutOf(fileNo).fileName);
            ASSERT_TRUE(QFile::copy(Source(name), Ancestors(name)));
        }
    }
    void TearDown() override
    {
        // A program end in the middle of a drop leaves its busy pointer; the game would be gone.
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
        GameFixture::TearDown();
    }
    QString Ancestors(const QString& name = QStringLiteral("UMA3.dat")) const { return QDir(book_).filePath(name); }
    void RestoreAncestors()
    {
        QFile::remove(Ancestors());
        ASSERT_TRUE(QFile::copy(Source(QStringLiteral("UMA3.dat")), Ancestors()));
    }
    static QString Source(const QString& name) { return QDir(QStringLiteral(KESTROVA_SOURCE_DATA_DIR)).filePath(name); }

    // Every ancestor record of the same length, with the given text as its sire field.
    void ReplaceEverySire(const QString& sire)
    {
        const qint64 records = QFileInfo(Ancestors()).size() / LayoutOf(kAncestorFile).recordLength;
        QByteArray bytes;
        for (qint64 r = 0; r < records; ++r) bytes.append(*PackRecord(kAncestorFile, u"傷馬,,"_qs + sire + u",0"_qs));
        QFile file(Ancestors());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Loads the window as the popup menu's item does. The game's program end never returns;
    // the test's does, and the load stops by throwing, which must not cross the toolkit's
    // own frames, so the window is loaded here rather than through the menu.
    static bool OpenPedigreeEndsTheProgram(FrmMain& frmMain, int16_t gate)
    {
        game.menuGate = gate;
        try {
            FrmHyo pedigree(&frmMain);
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    std::vector<std::pair<QString, QString>> fatalErrors;  // title and text

private:
    const QString book_ = QDir(folder.path()).filePath(QStringLiteral("book"));
    const Seam<QString>::Replacement bookFolder_ = ReplaceDataFolder(book_);
    const Seam<FatalErrorReporter>::Replacement reporter_ =
        ReplaceFatalErrorReporter([this](const QString& title, const QString& text) { fatalErrors.emplace_back(title, text); });
};

// Not a number, too large for 32 bits either way, empty: the conversion fails. -2147483648
// converts, and the reader refuses it as it refuses every record number below 1.
const QString kBadSires[] = {u"x"_qs, u"9999999999"_qs, u"-2147483649"_qs, u""_qs, u"-2147483648"_qs};

bool ReaderRefuses(const QString& sire) { return sire == u"-2147483648"_qs; }

TEST_F(DamagedStudBook, OpeningThePedigreeWindowTakesTheFatalPath)
{
    for (const QString& sire : kBadSires) {
        SCOPED_TRACE(qUtf8Printable(u"sire field \""_qs + sire + u"\""_qs));
        FrmMain frmMain;
        frmMain.DropFiles(0, {WritePicture(QStringLiteral("先の馬.png"), 1)});
        ASSERT_EQ(game.gateLoaded[0], kTrue);
        ReplaceEverySire(sire);
        fatalErrors.clear();
        programEnds.clear();

        EXPECT_TRUE(OpenPedigreeEndsTheProgram(frmMain, 0));
        ASSERT_EQ(fatalErrors.size(), 1u);
        EXPECT_EQ(fatalErrors[0].first, u"実行エラー"_qs);
        EXPECT_EQ(fatalErrors[0].second, u"予期せぬエラーが発生しました。\r\n強制終了します。"_qs);
        EXPECT_EQ(programEnds, std::vector<int>{1});
        EXPECT_TRUE(messages.empty());
        RestoreAncestors();
    }
}

TEST_F(DamagedStudBook, ADropKeepsItsOwnErrorPath)
{
    for (const QString& sire : kBadSires) {
        SCOPED_TRACE(qUtf8Printable(u"sire field \""_qs + sire + u"\""_qs));
        FrmMain frmMain;
        ReplaceEverySire(sire);
        fatalErrors.clear();
        programEnds.clear();
        messages.clear();

        bool ended = false;
        try {
            frmMain.DropFiles(1, {WritePicture(QStringLiteral("後の馬.png"), 2)});
        } catch (const ProgramEnded&) {
            ended = true;
        }
        EXPECT_EQ(game.gateLoaded[1], kFalse);
        if (ReaderRefuses(sire)) {
            EXPECT_TRUE(ended);
            EXPECT_EQ(fatalErrors.size(), 1u);
            EXPECT_EQ(programEnds, std::vector<int>{1});
        } else {
            EXPECT_FALSE(ended);
            EXPECT_TRUE(fatalErrors.empty());
            EXPECT_TRUE(programEnds.empty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].title, u"エラー"_qs);
            EXPECT_EQ(messages[0].text, u"このファイルは、読込めません。"_qs);
        }
        RestoreAncestors();
    }
}

}  // namespace
}  // namespace kestrova

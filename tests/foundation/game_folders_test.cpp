// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its stud book and its loader, in a build tree and installed, and what a
// broken install lacks.
#include "foundation/data_folder.h"
#include "foundation/install_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// Each test builds its folders under a fresh temporary root, so earlier tests leave nothing
// behind.
class GameFolderTest : public ::testing::Test {
protected:
    // Make creates the missing parent folders, then an empty file. By default the file is readable
    // and writable by its owner but not executable.
    QString Make(const QString& relative, QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        const QString path = root_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        file.setPermissions(permissions);
        return path;
    }
    // cleanPath removes trailing slashes and dot segments, so paths built in different ways
    // compare equal.
    QString Path(const QString& relative) const { return QDir::cleanPath(root_.filePath(relative)); }

private:
    QTemporaryDir root_;
};

TEST_F(GameFolderTest, BesideTheProgramInABuildTreeAndInTheInstalledFoldersOtherwise)
{
    struct Case {
        const char* besideTheProgram;  // the one file of the game there, or none
        bool isBuildTree;
    };
    // Either game file beside the program marks a build tree. The installed case starts from
    // usr/games and finds share/games/kestrova and libexec/kestrova under the same usr.
    for (const Case& c : {Case{"kestrova-picture", true}, Case{"UMA2.dat", true}, Case{nullptr, false}}) {
        const QString folder = c.besideTheProgram ? QStringLiteral("build-%1/bin").arg(QLatin1String(c.besideTheProgram))
                                                  : QStringLiteral("usr/games");
        QDir().mkpath(Path(folder));
        if (c.besideTheProgram) Make(folder + QLatin1Char('/') + QLatin1String(c.besideTheProgram));
        const GameFolders found = LocateGameFolders(Path(folder));
        if (c.isBuildTree) {
            EXPECT_EQ(found.studBook, Path(folder));
            EXPECT_EQ(found.loader, Path(folder + QStringLiteral("/kestrova-picture")));
        } else {
            EXPECT_EQ(found.studBook, Path(QStringLiteral("usr/share/games/kestrova")));
            EXPECT_EQ(found.loader, Path(QStringLiteral("usr/libexec/kestrova/kestrova-picture")));
        }
    }
}

TEST_F(GameFolderTest, AGivenDataFolderWinsWhileItsGuardLives)
{
    const QString located = DataFolder();
    {
        // While the guard lives, DataFolder returns the given folder; afterwards it returns to the
        // located one.
        const auto elsewhere = ReplaceDataFolder(Path(QStringLiteral("elsewhere")));
        EXPECT_EQ(DataFolder(), Path(QStringLiteral("elsewhere")));
    }
    EXPECT_EQ(DataFolder(), located);
}

TEST_F(GameFolderTest, NamesEveryStudBookFileThatCannotBeRead)
{
    const QString book = QStringLiteral("share/games/kestrova/");
    // A folder that does not exist makes all three stud book files unreadable, named in order UMA1
    // to UMA3.
    EXPECT_EQ(UnreadableStudBookFiles(Path(book)),
              (QStringList{Path(book + QStringLiteral("UMA1.dat")), Path(book + QStringLiteral("UMA2.dat")),
                           Path(book + QStringLiteral("UMA3.dat"))}));
    Make(book + QStringLiteral("UMA1.dat"));
    // A folder under a file's name counts as unreadable, while an empty regular file counts as
    // readable.
    QDir().mkpath(Path(book + QStringLiteral("UMA2.dat")));  // a folder under a file's name
    Make(book + QStringLiteral("UMA3.dat"));
    EXPECT_EQ(UnreadableStudBookFiles(Path(book)), QStringList{Path(book + QStringLiteral("UMA2.dat"))});
}

TEST_F(GameFolderTest, OnlyAnExecutableFileIsAStartableProgram)
{
    EXPECT_TRUE(IsStartableProgram(Make(QStringLiteral("loader"), QFileDevice::ReadOwner | QFileDevice::ExeOwner)));
    EXPECT_FALSE(IsStartableProgram(Make(QStringLiteral("not-executable"))));
    EXPECT_FALSE(IsStartableProgram(Path(QStringLiteral("missing"))));
    // "." is a folder, so it is no startable program even though folders carry execute bits.
    EXPECT_FALSE(IsStartableProgram(Path(QStringLiteral("."))));
}

}  // namespace
}  // namespace kestrova

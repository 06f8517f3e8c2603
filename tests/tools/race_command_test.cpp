// SPDX-License-Identifier: GPL-3.0-or-later
// "kestrova-tool race" from its arguments to the JSON line it prints.

#include "foundation/data_folder.h"
#include "foundation/game_state.h"
#include "tools/tool_command.h"
#include "tools/tool_error.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrova::tool {
namespace {

// The folder of sample pictures, fixed at build time.
const QString kPictures = QStringLiteral(KESTROVA_TEST_PICTURES_DIR);

class RaceCommandTest : public ::testing::Test {
protected:
    // State is reset before and after each test, so a data folder or other state left by one run
    // cannot reach the next test.
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }

    // Runs the command and returns the last line it printed, as JSON.
    static QJsonObject Run(const QStringList& arguments)
    {
        ::testing::internal::CaptureStdout();
        // Standard output is captured around the run, and only the last printed line is parsed, so
        // any earlier lines do not affect the result.
        const int status = RaceCommand().run(arguments);
        const QByteArray printed = QByteArray::fromStdString(::testing::internal::GetCapturedStdout());
        // A non-zero status fails the test, but the last line is still parsed and returned.
        EXPECT_EQ(status, 0);
        // The output is trimmed first, so a trailing newline cannot make the last line empty. A
        // last line that is not JSON gives an empty object.
        return QJsonDocument::fromJson(printed.trimmed().split('\n').last()).object();
    }
};

// The data option and its folder were once counted as two of the eight pictures.
TEST_F(RaceCommandTest, EightPicturesRunWithTheStudBookOfDataFolder)
{
    // Eight picture paths, including repeats, one for each gate; the expected runner names below
    // are their base names without extensions.
    const QStringList pictures = {QStringLiteral("meadow.png"), QStringLiteral("spots.png"),   QStringLiteral("stripes.gif"),
                                  QStringLiteral("tiles.bmp"),  QStringLiteral("upright.jpg"), QStringLiteral("meadow.png"),
                                  QStringLiteral("spots.png"),  QStringLiteral("tiles.bmp")};
    // --data and its folder come before the pictures. Both must be read as the option, not counted
    // as pictures, so that exactly eight runners result.
    QStringList arguments = {QStringLiteral("--course"), QStringLiteral("turf1200"), QStringLiteral("--seed"),
                             QStringLiteral("7"),        QStringLiteral("--data"),   QStringLiteral(KESTROVA_SOURCE_DATA_DIR)};
    for (const QString& picture : pictures) arguments << QDir(kPictures).filePath(picture);

    const QJsonObject race = Run(arguments);

    // After the command returns, DataFolder is back to ProgramFolder, which shows --data applied
    // only during the run.
    EXPECT_EQ(DataFolder(), ProgramFolder()) << "the option holds for the command only";
    const QJsonArray runners = race[QStringLiteral("runners")].toArray();
    ASSERT_EQ(runners.size(), 8);
    const QStringList names = {QStringLiteral("meadow"), QStringLiteral("spots"),   QStringLiteral("stripes"),
                               QStringLiteral("tiles"),  QStringLiteral("upright"), QStringLiteral("meadow"),
                               QStringLiteral("spots"),  QStringLiteral("tiles")};
    // Runners follow argument order: gate n gets the name of the nth picture.
    for (int gate = 0; gate < 8; ++gate)
        EXPECT_EQ(runners[gate].toObject()[QStringLiteral("name")].toString(), names[gate]) << gate;
    // orderGate must also have one entry for each of the eight gates.
    EXPECT_EQ(race[QStringLiteral("orderGate")].toArray().size(), 8);
}

// Eight plain horses, one JSON object a line, as "kestrova-tool horse" prints them.
QString WriteHorses(const QTemporaryDir& folder)
{
    // The file goes into the given temporary folder. Each line is one horse, using the field names
    // the horse command prints.
    QFile file(folder.filePath(QStringLiteral("horses.jsonl")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The eight horses differ only in their names, H0..H7, and in spe, 15..22.
    for (int gate = 0; gate < 8; ++gate)
        file.write(QStringLiteral("{\"name\":\"H%1\",\"sex\":0,\"coat\":1,\"qua\":1,\"spe\":%2,\"sta\":20,\"spi\":20,"
                                  "\"teki\":3,\"dart\":1}\n")
                       .arg(gate)
                       .arg(15 + gate)
                       .toUtf8());
    return file.fileName();
}

TEST_F(RaceCommandTest, EachCourseNameRunsItsCourse)
{
    struct Case {
        const char* name;
        int distance, dirt;
        const char16_t* text;
    };
    // Each course name maps to a distance equal to its metres divided by 100 (turf1200 gives 12),
    // a dirt value that is 1 only for the dirt course, and a course label.
    const Case cases[] = {{"turf1200", 12, 0, u"芝1200m"},
                          {"turf2000", 20, 0, u"芝2000m"},
                          {"turf3000", 30, 0, u"芝3000m"},
                          {"dirt2000", 20, 1, u"ダート2000m"}};
    // All four runs use the same horse file and the same seed, 1.
    const QTemporaryDir folder;
    const QString horses = WriteHorses(folder);
    for (const Case& c : cases) {
        const QJsonObject race =
            Run({QStringLiteral("--course"), QLatin1String(c.name), QStringLiteral("--seed"), QStringLiteral("1"), horses});
        EXPECT_EQ(race[QStringLiteral("distance")].toInt(), c.distance) << c.name;
        EXPECT_EQ(race[QStringLiteral("dirt")].toInt(), c.dirt) << c.name;
        EXPECT_EQ(race[QStringLiteral("course")].toString(), QString::fromUtf16(c.text)) << c.name;
    }
    // An unknown course name throws ToolError instead of returning a status, so it is run directly
    // rather than through Run.
    EXPECT_THROW(RaceCommand().run({QStringLiteral("--course"), QStringLiteral("turf1000"), QStringLiteral("--seed"),
                                    QStringLiteral("1"), horses}),
                 ToolError);
}

}  // namespace
}  // namespace kestrova::tool

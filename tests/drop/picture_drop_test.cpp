// SPDX-License-Identifier: GPL-3.0-or-later
// The drop on a gate, from the pictures to the horse or the refusal, without a window.

#include "drop/picture_drop.h"
#include "tests/support/breeding_fixture.h"
#include "tests/support/picture_bytes.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

// The sire and dam records of the example stud book; with a white picture they give the spe and
// sta checked below.
const QString kExampleSire = QStringLiteral("Example Sire,20,22,18,3,7,1,0,1,0");
const QString kExampleDam = QStringLiteral("Example Dam,16,14,14,2,5,2,1");
// A dam whose stamina draw has a range of 0: her foals cannot be made.
const QString kBrokenDam = QStringLiteral("Broken Dam,16,-4,14,2,5,3,1");
// The box the display picture must fit in; the tests check only its width.
constexpr QSize kDisplayBox(131, 129);

// A plain 40 x 30 picture of one colour, encoded as PNG bytes by the support helper.
QByteArray Png(QColor colour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return Encoded(picture, "PNG");
}

// An uncompressed true-colour TGA, stored top row first: a format known by its suffix alone.
QByteArray WhiteTga()
{
    QByteArray bytes(18, '\0');
    bytes[2] = 2;      // uncompressed true colour
    bytes[12] = 4;     // width 4
    bytes[14] = 4;     // height 4
    bytes[16] = 24;    // bits a pixel
    bytes[17] = 0x20;  // top row first
    // 4 x 4 pixels of 3 bytes each, all 0xFF: white in any channel order.
    return bytes + QByteArray(4 * 4 * 3, '\xFF');
}

// The stud book of the examples: a white picture picks stallion 9 and mare 17.
class PictureDropTest : public BreedingFixture {
public:
    // WriteFile is public so the case lambdas, which get only a PictureDropTest&, can call it.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(files_.path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

protected:
    void WriteExample(const QString& dam = kExampleDam) { WriteStudBook({{9, kExampleSire}}, {{17, dam}}, {{1, 1}, {2, 2}}); }

    // Each call builds a fresh PictureDrop around the one PictureLoader the fixture keeps.
    DropOutcome Drop(int gate, const QList<PictureSource>& pictures)
    {
        return PictureDrop(loader_).Drop(gate, pictures, kDisplayBox);
    }

private:
    QTemporaryDir files_;
    PictureLoader loader_;
};

TEST_F(PictureDropTest, EachKindOfSourceMakesTheGatesHorse)
{
    WriteExample();
    struct Case {
        const char* what;
        std::function<QList<PictureSource>(PictureDropTest&)> pictures;
        const char16_t* name;
    };
    // The horse's name comes from the picture's file name without its suffix. With several
    // pictures the last one decides, so the red file here changes nothing.
    const Case cases[] = {
        {"a file", [](PictureDropTest& t) { return QList{FileSource(t.WriteFile(u"白い馬.png"_qs, Png(Qt::white)))}; },
         u"白い馬"},
        {"bytes with a signature", [](PictureDropTest&) { return QList{DataSource(Png(Qt::white), {}, u"貼り付け.png"_qs)}; },
         u"貼り付け"},
        {"bytes named by their suffix", [](PictureDropTest&) { return QList{DataSource(WhiteTga(), u"tga"_qs, u"白.tga"_qs)}; },
         u"白"},
        {"several pictures, the last one counts",
         [](PictureDropTest& t) {
             return QList{FileSource(t.WriteFile(u"red.png"_qs, Png(Qt::red))), DataSource(Png(Qt::white), {}, u"last.png"_qs)};
         },
         u"last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game state is reset for each case, but the stud book files written above stay, so
        // every case reads the same sires and dams.
        ResetGameState();
        const DropOutcome outcome = Drop(5, c.pictures(*this));
        ASSERT_TRUE(std::holds_alternative<DroppedHorse>(outcome)) << qPrintable(std::get<DropRefusal>(outcome).reason);
        const DroppedHorse& dropped = std::get<DroppedHorse>(outcome);
        EXPECT_EQ(dropped.name, QString::fromUtf16(c.name));
        EXPECT_EQ(dropped.horse.name, QString::fromUtf16(c.name));
        EXPECT_EQ(dropped.horse.fName, u"Example Sire"_qs);
        EXPECT_EQ(dropped.horse.mName, u"Example Dam"_qs);
        // The same white picture and stud book give the same foal each time: spe 14, sta 37.
        EXPECT_EQ(dropped.horse.spe, 14);
        EXPECT_EQ(dropped.horse.sta, 37);
        EXPECT_EQ(dropped.picture.canvas, UniformGrid(0x00FFFFFF));
        EXPECT_FALSE(dropped.picture.display.isNull());
        EXPECT_LE(dropped.picture.display.width(), kDisplayBox.width());
        // The stored entry equals the returned horse, and only the dropped gate is marked loaded.
        EXPECT_EQ(game.umaEntry[5], dropped.horse);
        EXPECT_EQ(game.gateLoaded[5], kTrue);
        EXPECT_EQ(game.gateLoaded[4], kFalse);
    }
}

TEST_F(PictureDropTest, ARefusalGivesItsReasonAndLeavesTheGateAsItWas)
{
    struct Case {
        const char* what;
        int gate;
        std::function<QList<PictureSource>(PictureDropTest&)> pictures;
        const char* reason;
        bool brokenDam;
    };
    const auto white = [](PictureDropTest&) { return QList{DataSource(Png(Qt::white), {}, u"white.png"_qs)}; };
    // Valid gates run from 0 to 7, so 8 and -1 are refused. A reason names only the file name,
    // followed by what went wrong with it.
    const Case cases[] = {
        {"nothing dropped", 2, [](PictureDropTest&) { return QList<PictureSource>{}; }, "nothing was dropped", false},
        {"the ninth gate", 8, white, "no such gate", false},
        {"a gate before the first", -1, white, "no such gate", false},
        {"bytes that are no picture", 2, [](PictureDropTest&) { return QList{DataSource("not a picture", {}, u"x.png"_qs)}; },
         "x.png: not a picture", false},
        {"a missing file", 2,
         [](PictureDropTest& t) { return QList{FileSource(t.WriteFile(u"gone.png"_qs, {}) + u"-not-there"_qs)}; },
         "gone.png-not-there: no such file", false},
        {"a bad picture after a good one", 2,
         [](PictureDropTest&) {
             // One bad picture refuses the whole drop, even though the last picture decides when
             // all of them load.
             return QList{DataSource(Png(Qt::white), {}, u"good.png"_qs), DataSource("broken", {}, u"bad.png"_qs)};
         },
         "bad.png: not a picture", false},
        {"a dam whose foal cannot be made", 2, white, "stamina draw has a range of 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        WriteExample();
        // A successful drop on gate 2 first gives the refusal something to leave untouched.
        ASSERT_TRUE(std::holds_alternative<DroppedHorse>(Drop(2, white(*this))));
        const UmaEntry kept = game.umaEntry[2];
        // The broken dam replaces the stud book only after the first drop, so that first drop
        // still succeeds.
        if (c.brokenDam) WriteExample(kBrokenDam);

        const DropOutcome outcome = Drop(c.gate, c.pictures(*this));

        ASSERT_TRUE(std::holds_alternative<DropRefusal>(outcome));
        const QString reason = std::get<DropRefusal>(outcome).reason;
        EXPECT_EQ(reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(game.umaEntry[2], kept);
        EXPECT_EQ(game.gateLoaded[2], kTrue);
        // A refusal loads no other gate either: gate 2 stays the only loaded gate.
        EXPECT_EQ(std::count(game.gateLoaded.begin(), game.gateLoaded.end(), kTrue), 1);
    }
    // None of these refusals goes through the fatal path.
    EXPECT_EQ(fatalErrors, 0);
}

// A stud book that cannot be read ends the game wherever it is read, a drop included.
TEST_F(PictureDropTest, AStudBookThatCannotBeReadEndsTheProgramAndChangesNoGate)
{
    // No stud book was written here, so reading it during the drop takes the fatal path. No gate
    // is loaded or changed.
    EXPECT_TRUE(EndsTheProgram([this] { Drop(0, {DataSource(Png(Qt::white), {}, u"white.png"_qs)}); }));
    EXPECT_EQ(fatalErrors, 1);
    EXPECT_EQ(game.gateLoaded[0], kFalse);
    EXPECT_EQ(game.umaEntry[0], UmaEntry{});
}

}  // namespace
}  // namespace kestrova::testing

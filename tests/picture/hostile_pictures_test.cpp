// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures made to hang, swell or crash a decoder, and loaders that misbehave: each costs one
// loader and a refusal, and the next picture loads as if nothing had happened.

#include "picture/picture_error.h"
#include "picture/picture_loader.h"
#include "picture/sanitizer_build.h"
#include "tests/picture/picture_fixture.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

// A loop of 2^31 passes with nothing in it: the MNG decoder runs it through.
QByteArray EndlessMng()
{
    QByteArray header(28, '\0');
    qToBigEndian<quint32>(1, header.data());
    qToBigEndian<quint32>(1, header.data() + 4);
    qToBigEndian<quint32>(1, header.data() + 8);
    QByteArray loop(5, '\0');
    qToBigEndian<quint32>(0x7FFFFFFF, loop.data() + 1);
    return QByteArray("\x8aMNG\r\n\x1a\n", 8) + PngChunk("MHDR", header) + PngChunk("LOOP", loop) +
           PngChunk("ENDL", QByteArray(1, '\0')) + PngChunk("MEND", {});
}

// A good JPEG behind a hundred thousand empty comments, which its header reader takes in
// a time that grows with their square.
QByteArray CommentFloodJpeg()
{
    const QByteArray picture = Encoded(Colours({8, 8}), "jpeg");
    QByteArray comments;
    for (int i = 0; i < 100000; ++i) comments += QByteArray("\xff\xfe\x00\x02", 4);
    return picture.left(2) + comments + picture.mid(2);
}

// Two thousand full comments, 128 MB, before a good JPEG.
QByteArray CommentHeavyJpeg()
{
    const QByteArray picture = Encoded(Colours({8, 8}), "jpeg");
    const QByteArray comment = QByteArray("\xff\xfe\xff\xff", 4) + QByteArray(0xFFFD, 'k');
    return picture.left(2) + comment.repeated(2000) + picture.mid(2);
}

class HostilePictureTest : public ::testing::Test {
protected:
    // Refused for `why`, and the same loader reads a good picture next.
    void ExpectRefusedThenGoOn(PictureLoader& loader, const PictureSource& source, const char* why)
    {
        try {
            loader.Load(source, {64, 64});
            ADD_FAILURE() << "was read; expected \"" << why << "\"";
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
        EXPECT_NO_THROW(loader.Load(FileSource(CommittedPicture("spots.png")), {64, 64}));
    }

    QByteArray Script(const QString& name, const QByteArray& body)
    {
        const QString path = folder.Write(name, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return QFile::encodeName(path);
    }

    PictureFolder folder;
};

TEST_F(HostilePictureTest, AHangingDecoderIsStoppedAtTheTimeLimit)
{
    PictureLoader loader;
    ExpectRefusedThenGoOn(loader, DataSource(EndlessMng()), "took too long");
    ExpectRefusedThenGoOn(loader, DataSource(CommentFloodJpeg()), "took too long");
}

// The comments swell the file, not the picture: the loader reads past them within its memory
// and gives the picture behind them, as if they were not there. Under the address sanitizer,
// whose bookkeeping swells every buffer, the loader's own limits stop it instead: a refusal.
TEST_F(HostilePictureTest, ASwellingPictureStaysWithinTheLoadersMemory)
{
    PictureLoader loader;
    const LoadedPicture plain = loader.Load(DataSource(Encoded(Colours({8, 8}), "jpeg")), {64, 64});
    const PictureSource swelling = FileSource(folder.Write(QStringLiteral("comments.jpg"), CommentHeavyJpeg()));
#ifdef KESTROVA_ADDRESS_SANITIZER
    // The sanitizer makes the decoder several times slower: the loader's clock may stop it first.
    try {
        const LoadedPicture swollen = loader.Load(swelling, {64, 64});
        EXPECT_EQ(swollen.canvas, plain.canvas);
    } catch (const PictureError& error) {
        EXPECT_EQ(error.kind, Refusal::TooSlow) << error.what();
    }
#else
    const LoadedPicture swollen = loader.Load(swelling, {64, 64});
    EXPECT_EQ(swollen.canvas, plain.canvas);
    EXPECT_EQ(swollen.display, plain.display);
#endif
    EXPECT_NO_THROW(loader.Load(FileSource(CommittedPicture("spots.png")), {64, 64}));
}

// Loaders that die, hang, talk nonsense or are missing all end in a refusal.
TEST_F(HostilePictureTest, AMisbehavingLoaderIsARefusal)
{
    struct Case {
        const char* name;
        QByteArray body;
        const char* why;
    };
    for (const Case& c :
         {Case{"crashes", "kill -SEGV $$", "ended with signal 11"}, Case{"hangs", "exec sleep 60", "too long"},
          Case{"babbles", "printf 'nonsense nonsense nonsense!' >&3; exec sleep 60", "nonsense"},
          Case{"oversized",
               "printf 'NAPK\\0\\0\\0\\0\\0\\0\\0\\0\\210\\023\\0\\0\\210\\023\\0\\0\\0\\0\\0\\0' >&3; exec sleep 60",
               "nonsense"}}) {
        PictureLoader loader(Script(QString::fromLatin1(c.name), c.body));
        try {
            loader.Load(FileSource(CommittedPicture("spots.png")), {64, 64});
            ADD_FAILURE() << c.name << " gave a picture";
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // A broken install is named: the refusal says which loader is missing.
    const QByteArray absent = QFile::encodeName(folder.Path(QStringLiteral("no-such-loader")));
    PictureLoader missing(absent);
    try {
        missing.Load(FileSource(CommittedPicture("spots.png")), {});
        ADD_FAILURE() << "a missing loader gave a picture";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find(absent.toStdString()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace kestrova::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a seeded race headless and writes two of its frames as PNG files:
//   kestrova-race-frames <folder> [--seed N] [--dirt] [--scale N]
// race-midway.png and race-finish.png, enlarged pixel for pixel (twice by default).

#include "tools/race_frames/race_frames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace {

constexpr uint64_t kDefaultSeed = 20261211;

// FastTransformation enlarges pixel for pixel with no smoothing: a 100 by 80 frame at scale 3
// becomes 300 by 240. A null frame, one that was never picked, is reported as a write failure.
bool Write(const QImage& frame, int scale, const QString& path)
{
    const QImage enlarged = frame.scaled(frame.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!frame.isNull() && enlarged.save(path, "PNG")) return true;
    std::cerr << "kestrova-race-frames: cannot write " << path.toStdString() << "\n";
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("the race's seed"), QStringLiteral("N"),
                                  QString::number(kDefaultSeed));
    const QCommandLineOption dirt(QStringLiteral("dirt"), QStringLiteral("race on dirt instead of turf"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("enlargement, 1 to 8"), QStringLiteral("N"),
                                   QStringLiteral("2"));
    parser.addOptions({seed, dirt, scale});
    parser.process(application);

    bool seedOk = false;
    bool scaleOk = false;
    const qulonglong seedValue = parser.value(seed).toULongLong(&seedOk);
    const int scaleValue = parser.value(scale).toInt(&scaleOk);
    // showHelp exits with status 2. It is reached on anything but exactly one folder, a seed that
    // is not an unsigned 64-bit number, or a scale outside 1 to 8.
    if (parser.positionalArguments().size() != 1 || !seedOk || !scaleOk || scaleValue < 1 || scaleValue > 8) parser.showHelp(2);

    const QDir folder(parser.positionalArguments().front());
    // mkpath also makes missing parents; its result is not checked, so a folder that cannot be
    // made shows up as a failed save.
    folder.mkpath(QStringLiteral("."));
    // The --dirt flag becomes the 1 or 0 that DrawSeededRace takes.
    const kestrova::RaceFrames frames = kestrova::DrawSeededRace(seedValue, parser.isSet(dirt) ? 1 : 0);
    // && stops at the first failure, so the finish frame is not written when the midway frame
    // could not be.
    const bool written = Write(frames.midway, scaleValue, folder.filePath(QStringLiteral("race-midway.png"))) &&
                         Write(frames.finish, scaleValue, folder.filePath(QStringLiteral("race-finish.png")));
    return written ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way to every picture a player gives the game. Each picture is decoded by a loader
// process of its own, bounded in time and memory by the operating system and shut off from
// the files, the network and every other process, so that a picture that hangs, crashes or
// takes over a decoder costs one loader and an error message, never the game. One loader is
// kept started ahead of need; a loader whose walls do not stand is given no picture.

#include "foundation/colour_grid.h"
#include "picture/loader_process.h"
#include "picture/loader_protocol.h"
#include "picture/loader_walls.h"
#include "picture/picture_source.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <vector>

namespace kestrova {

struct LoadedPicture {
    ColourGrid canvas;                 // the 32 x 32 analysis canvas
    QImage display;                    // the picture as the windows show it; null when no box was given
    uint32_t loaderPeakKilobytes = 0;  // the loader's largest resident memory, as it said
};

class PictureLoader {
public:
    // `program` is the loader's path; by default the game's own, beside the running program in a
    // build tree, in the installed loader folder otherwise.
    explicit PictureLoader(QByteArray program = LoaderBesideProgram());

    // Decodes the picture into its canvas and a display picture that fits `displayBox` (in
    // device pixels; empty for none). Throws PictureError with the reason the picture is
    // refused, which is also logged.
    LoadedPicture Load(const PictureSource& source, QSize displayBox);

    // The walls a loader raises on this machine, as it reports them.
    WallReport Walls();

    static QByteArray LoaderBesideProgram();

private:
    void StartSpare() noexcept;
    void StartSpareAfterThisPicture();
    template <typename Use>
    auto WithLoader(Use use);
    void RequireWalls(const WallReport& walls);
    LoaderAnswer Ask(const LoaderRequest& request);

    QByteArray program_;
    LoaderProcess spare_;
    std::vector<LoaderProcess> ending_;  // killed, not yet reaped
    bool toldOfUnofferedWalls_ = false;
    QObject spareStarter_;  // a pending start of the next spare goes with the loader
};

// The loader the game's windows share, started with the first window that needs it.
PictureLoader& GamePictureLoader();

}  // namespace kestrova

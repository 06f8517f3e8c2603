// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game and its picture loader say to each other over their socket. The loader
// first says which of its walls stand. The game then asks once: a file (its descriptor
// travels with the request) or a picture's bytes, and the display box. The loader answers
// once: the canvas and the display picture, or why it refused, and says nothing more. The
// game trusts nothing in a message that it has not checked.

#include "foundation/colour_grid.h"
#include "picture/loader_walls.h"
#include "picture/picture_error.h"
#include "picture/socket_io.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace kestrova {

struct LoaderRequest {
    int fileFd = -1;  // the opened file, or -1 when the bytes are the picture
    QByteArray bytes;
    QString suffix;
    QSize displayBox{0, 0};  // 0 x 0: no display picture is wanted
};

struct LoaderAnswer {
    bool refused = false;
    Refusal kind = Refusal::Damaged;  // when refused
    QString reason;                   // why, in the loader's words
    ColourGrid canvas;
    QImage display;              // null when none was asked for
    uint32_t peakKilobytes = 0;  // the loader's largest resident memory, as it says, for the log
};

// The loader's side. The request's file descriptor, if any, belongs to the caller.
void SendWalls(int socket, const WallReport& walls);
LoaderRequest ReceiveRequest(int socket);
// The answer, and then the end of what the loader writes.
void SendAnswer(int socket, const LoaderAnswer& answer);

// The game's side. Throws PictureError when the loader goes away, says something that does
// not fit the request, says more than its answer, or has not answered in full by the
// deadline. Control characters in the loader's words come back escaped.
WallReport ReceiveWalls(int socket, Deadline deadline);
void SendRequest(int socket, const LoaderRequest& request, Deadline deadline);
LoaderAnswer ReceiveAnswer(int socket, QSize displayBox, Deadline deadline);

}  // namespace kestrova

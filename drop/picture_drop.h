// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop on a gate, from the pictures to the gate's new horse, without a window: the main window
// asks it and shows the answer, and the tests ask it directly.

#include "foundation/game_state.h"
#include "picture/picture_loader.h"
#include "picture/picture_source.h"

#include <QList>
#include <QSize>
#include <QString>

#include <variant>

namespace kestrova {

// The gate's new horse and the pictures the windows show of it.
struct DroppedHorse {
    UmaEntry horse;         // as the gate now holds it
    QString name;           // the name text the gate keeps
    LoadedPicture picture;  // the analysis canvas and the display picture
};

// Why the drop was refused: the picture's reason or the generation's. The gate keeps its horse.
struct DropRefusal {
    QString reason;
};

using DropOutcome = std::variant<DroppedHorse, DropRefusal>;

class PictureDrop {
public:
    explicit PictureDrop(PictureLoader& loader) : loader_(loader) {}

    // Decodes every picture in turn, each to fit displayBox; the last one makes the horse of gate
    // (0 to 7), which then counts as loaded. A refusal changes nothing and is logged. A stud book
    // that cannot be read ends the program, as everywhere (ProgramEnded where a test ends it).
    DropOutcome Drop(int gate, const QList<PictureSource>& pictures, QSize displayBox);

private:
    PictureLoader& loader_;
};

}  // namespace kestrova

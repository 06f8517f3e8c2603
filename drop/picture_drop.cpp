// SPDX-License-Identifier: GPL-3.0-or-later
#include "drop/picture_drop.h"

#include "breeding/generation_error.h"
#include "breeding/horse_generation.h"
#include "picture/picture_error.h"
#include "picture/picture_log.h"

namespace kestrova {
namespace {

DropOutcome Refused(int gate, const char* reason)
{
    // Logged at info level under lcPicture, with the gate as it was given, even when it is out of
    // range.
    qCInfo(lcPicture).nospace() << "the drop on gate " << gate << " is refused: " << reason;
    return DropRefusal{QString::fromUtf8(reason)};
}

QString PictureNamed(const PictureSource& picture, const char* reason)
{
    const QString why = QString::fromUtf8(reason);
    // With no file name, the reason stands alone.
    return picture.fileName.isEmpty() ? why : picture.fileName + QStringLiteral(": ") + why;
}

}  // namespace

DropOutcome PictureDrop::Drop(int gate, const QList<PictureSource>& pictures, QSize displayBox)
{
    if (gate < 0 || gate >= kGateCount) return Refused(gate, "no such gate");
    if (pictures.isEmpty()) return Refused(gate, "nothing was dropped");
    DroppedHorse dropped;
    // Because pictures is not empty, `reading` is set before anything in the try block can throw,
    // so the PictureError handler can dereference it.
    const PictureSource* reading = nullptr;
    try {
        for (const PictureSource& picture : pictures) {
            reading = &picture;
            // Every picture must load, so one bad picture refuses the whole drop; each load
            // replaces the last, and only the final one makes the horse.
            dropped.picture = loader_.Load(picture, displayBox);
            dropped.name = HorseNameOf(picture);
        }
        GenerateHorse(static_cast<int16_t>(gate), dropped.picture.canvas, dropped.name);
    } catch (const PictureError& error) {
        // The picture intake has logged it; the reason names the picture, one of several perhaps.
        return DropRefusal{PictureNamed(*reading, error.what())};
    } catch (const GenerationError& error) {
        // GenerateHorse has already restored menuGate and the pedigree before rethrowing.
        return Refused(gate, error.what());
    }
    const auto g = static_cast<std::size_t>(gate);
    // The gate counts as loaded only after GenerateHorse has stored its horse.
    game.gateLoaded[g] = kTrue;
    dropped.horse = game.umaEntry[g];
    return dropped;
}

}  // namespace kestrova

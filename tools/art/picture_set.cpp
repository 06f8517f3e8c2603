// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/picture_set.h"

#include "tools/art/race_pictures.h"

namespace art {

// Eight pictures, four per surface, turf before dirt; the file names are "baba", "saku", "goal"
// and "uma_all" with "_turf" or "_dirt" and ".png".
std::vector<NamedPicture> renderRacePictures(const ArtSource& source)
{
    std::vector<NamedPicture> pictures;
    for (int s = 0; s < kSurfaceCount; ++s) {
        const QString surface = s == kTurf ? QStringLiteral("turf") : QStringLiteral("dirt");
        pictures.push_back({"baba_" + surface + ".png", renderBaba(source, s)});
        pictures.push_back({"saku_" + surface + ".png", renderSaku(source, s)});
        pictures.push_back({"goal_" + surface + ".png", renderGoal(source, s)});
        pictures.push_back({"uma_all_" + surface + ".png", renderUmaAll(source, s)});
    }
    return pictures;
}

QString placeholderFileName(const QString& language, int scale)
{
    // Japanese gets no suffix and other codes get "_" + code; any scale other than 2 gets the
    // plain ".png" ending.
    const QString suffix = language == u"ja" ? QString() : "_" + language;
    return "gate_placeholder" + suffix + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

}  // namespace art

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/race_pictures.h"

namespace art {
namespace {

// 24-bit with no alpha channel; the pixels hold no defined colour until each caller fills or
// paints over all of them.
QImage blankPicture(int width, int height) { return QImage(width, height, QImage::Format_RGB888); }

}  // namespace

QImage renderBaba(const ArtSource& source, int surface)
{
    QImage picture = blankPicture(85, 47);
    // The whole picture is the surface's track colour and nothing else.
    picture.fill(trackColour(source, surface));
    return picture;
}

QImage renderSaku(const ArtSource& source, int surface)
{
    // The plain tile on the left and the post tile on the right, both coloured by the surface's
    // rail palette.
    QImage picture = blankPicture(2 * kTileWidth, kTileHeight);
    paintMap(source.railPlain, source.surfaces[surface], picture, {0, 0});
    paintMap(source.railPost, source.surfaces[surface], picture, {kTileWidth, 0});
    return picture;
}

QImage renderGoal(const ArtSource& source, int surface)
{
    QImage picture = blankPicture(kTileWidth, kTileHeight);
    paintMap(source.goal, source.surfaces[surface], picture, {0, 0});
    return picture;
}

Palette spritePalette(const ArtSource& source, int coat, int surface)
{
    const Palette track = {{kTrackLetter, trackColour(source, surface)}};
    // Joins coat, silks, rider and the single track letter; a letter found in two of them throws,
    // so none of the first three may use kTrackLetter.
    return mergePalettes(mergePalettes(source.coats[coat], source.silks[coat]), mergePalettes(source.rider, track));
}

QImage renderUmaAll(const ArtSource& source, int surface)
{
    // kCellCount cells across and kCoatCount rows down, giving 240 x 256.
    QImage sheet = blankPicture(kCellCount * kCellWidth, kCoatCount * kCellHeight);
    for (int coat = 0; coat < kCoatCount; ++coat) {
        // Built once per coat row and reused for all five cells of that row.
        const Palette palette = spritePalette(source, coat, surface);
        for (int cell = 0; cell < kCellCount; ++cell)
            paintMap(source.cells[cell], palette, sheet, {cell * kCellWidth, coat * kCellHeight});
    }
    return sheet;
}

}  // namespace art

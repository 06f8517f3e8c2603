// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game's pictures from the art sources:
//   kestrova-art <source folder> <picture folder> <font file> [<preview folder>]

#include "tools/art/art_error.h"
#include "tools/art/art_source.h"
#include "tools/art/picture_set.h"
#include "tools/art/placeholder_picture.h"
#include "tools/art/previews.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Saves as PNG whatever the path's extension; a failed save becomes an ArtError, which main
// reports before exiting with status 1.
void writePicture(const QImage& picture, const QString& path)
{
    if (!picture.save(path, "PNG")) throw art::ArtError("cannot write " + path.toStdString());
}

void renderAll(const QStringList& args)
{
    // args[0] is the program, so the source folder, picture folder and font file are arguments 1
    // to 3.
    const art::ArtSource source = art::loadArtSource(args[1].toStdString());
    const QString output = args[2];
    for (const art::NamedPicture& named : art::renderRacePictures(source))
        writePicture(named.picture, output + "/" + named.fileName);
    for (const art::PlaceholderText& text : source.placeholders)
        for (const int scale : {1, 2})
            writePicture(art::renderPlaceholder(text.paragraphs, args[3], scale),
                         output + "/" + art::placeholderFileName(text.language, scale));
    // Previews are written only when the optional fifth argument names a folder.
    if (args.size() > 4) art::writePreviews(source, args[4]);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Built before any rendering, because the placeholder's font needs a running QGuiApplication.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Three or four arguments after the program name; anything else prints the usage and exits
    // with status 2, apart from status 1 for a failed render.
    if (args.size() < 4 || args.size() > 5) {
        std::cerr << "usage: kestrova-art <source folder> <picture folder> <font file> [<preview folder>]\n";
        return 2;
    }
    try {
        renderAll(args);
    } catch (const art::ArtError& error) {
        std::cerr << "kestrova-art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

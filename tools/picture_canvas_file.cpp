// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/picture_canvas_file.h"

#include "foundation/text_helpers.h"
#include "picture/picture_error.h"
#include "picture/picture_loader.h"
#include "tools/tool_error.h"

namespace kestrova::tool {

PictureCanvas ReadPictureCanvas(const QString& path)
{
    const PictureSource file = FileSource(path);
    try {
        return {GamePictureLoader().Load(file, {}).canvas, HorseNameOf(file)};
    } catch (const PictureError& error) {
        // A file's name may hold control characters, which must not reach a terminal; the
        // loader's own words come escaped already.
        throw ToolError{QStringLiteral("%1: %2").arg(EscapedControls(path), QString::fromStdString(error.what()))};
    }
}

}  // namespace kestrova::tool

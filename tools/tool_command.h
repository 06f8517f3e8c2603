// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sub-command of kestrova-tool.

#include "foundation/seam.h"

#include <QStringList>

namespace kestrova::tool {

struct ToolCommand {
    const char* name;
    const char* usage;  // the help text, shown by "kestrova-tool help"
    int (*run)(const QStringList& arguments);
};

const ToolCommand& StudBookCommand();
const ToolCommand& HorseCommand();
const ToolCommand& RaceCommand();
const ToolCommand& WallsCommand();

// Takes "--name VALUE" out of the arguments; empty when absent. Throws ToolError when the value is missing.
QString TakeOption(QStringList& arguments, const QString& name);
// Takes "--name" out of the arguments; true when it was there.
bool TakeFlag(QStringList& arguments, const QString& name);

// Points the stud-book reader at "--data DIR" when given, until the guard goes; the default is
// the game's own stud book.
Seam<QString>::Replacement TakeDataFolderOption(QStringList& arguments);

}  // namespace kestrova::tool

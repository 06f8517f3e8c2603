// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/data_folder.h"
#include "tools/tool_command.h"
#include "tools/tool_error.h"

namespace kestrova::tool {

QString TakeOption(QStringList& arguments, const QString& name)
{
    // Only the first occurrence is taken, together with the argument after it; a later repeat
    // stays in the list. Example: {"--data", "x", "y"} returns "x" and leaves {"y"}.
    const qsizetype at = arguments.indexOf(name);
    if (at < 0) return {};
    if (at + 1 >= arguments.size()) throw ToolError{QStringLiteral("%1 needs a value").arg(name)};
    const QString value = arguments[at + 1];
    arguments.remove(at, 2);
    return value;
}

// Removes every occurrence, so a flag given twice counts as once.
bool TakeFlag(QStringList& arguments, const QString& name) { return arguments.removeAll(name) > 0; }

Seam<QString>::Replacement TakeDataFolderOption(QStringList& arguments)
{
    return ReplaceDataFolder(TakeOption(arguments, QStringLiteral("--data")));
}

}  // namespace kestrova::tool

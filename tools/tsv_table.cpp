// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tsv_table.h"

#include "tools/tool_error.h"

#include <QFile>

namespace kestrova::tool {

int TsvTable::Column(const QString& name) const
{
    // Matches a header cell exactly; when the header repeats a name, the first column wins.
    const int column = static_cast<int>(header.indexOf(name));
    if (column < 0) throw ToolError{QStringLiteral("%1: no column \"%2\"").arg(path, name)};
    return column;
}

QString TsvTable::Where(const TsvRow& row) const { return QStringLiteral("%1:%2").arg(path).arg(row.line); }

TsvTable ReadTsvTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw ToolError{QStringLiteral("%1: cannot open").arg(path)};
    // The whole file is decoded as UTF-8 and split on line feeds only; the carriage return of a
    // CRLF ending is dropped below.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QChar(u'\n'));
    TsvTable table{path, {}, {}};
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QChar(u'\r'))) line.chop(1);
        // Blank lines are skipped anywhere, even before the header, so the first non-blank line
        // becomes the header.
        if (line.isEmpty()) continue;
        const QStringList cells = line.split(QChar(u'\t'));
        if (table.header.isEmpty()) {
            table.header = cells;
            continue;
        }
        // i counts every line from 0, blank ones included, so i + 1 is the line number an editor
        // shows.
        TsvRow row{i + 1, cells};
        // Rows with any other cell count are refused here, which keeps later
        // row.cells[Column(...)] lookups in bounds.
        if (cells.size() != table.header.size())
            throw ToolError{QStringLiteral("%1: %2 cells, the header has %3")
                                .arg(table.Where(row))
                                .arg(cells.size())
                                .arg(table.header.size())};
        table.rows.push_back(row);
    }
    return table;
}

}  // namespace kestrova::tool

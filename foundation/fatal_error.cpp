// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/fatal_error.h"

#include "foundation/program_end.h"

#include <QCoreApplication>

#include <cstdio>

namespace kestrova {
namespace {

void WriteToStandardError(const QString& title, const QString& text)
{
    // Both strings go out as UTF-8, and any CRLF pair in the text becomes a space, so the report
    // fills one line.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(QString(text).replace("\r\n", " ")));
}

Seam<FatalErrorReporter>& Reporter()
{
    static Seam<FatalErrorReporter> seam;
    return seam;
}

}  // namespace

QString FatalErrorTitle() { return QCoreApplication::translate("FatalError", kFatalErrorTitle); }
QString FatalErrorText() { return QCoreApplication::translate("FatalError", kFatalErrorText); }

Seam<FatalErrorReporter>::Replacement ReplaceFatalErrorReporter(FatalErrorReporter reporter)
{
    return {Reporter(), std::move(reporter)};
}

void RaiseFatalError()
{
    const FatalErrorReporter& reporter = Reporter().Current();
    (reporter ? reporter : WriteToStandardError)(FatalErrorTitle(), FatalErrorText());
    EndProgram(kFatalErrorStatus);
    // When EndProgram returns, as under a test, the throw still stops this function from returning
    // to its caller.
    throw ProgramEnded{kFatalErrorStatus};
}

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_check.h"

#include "foundation/fatal_error.h"
#include "foundation/install_check.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMessageBox>

namespace kestrova {
namespace {

// Both the loader warning and the stud book error are logged under this category.
Q_LOGGING_CATEGORY(startupLog, "kestrova.startup")

// The design's fatal message, centred over nothing as no window is open yet.
void ShowFatalError(const QStringList& unreadable)
{
    // The title and text are the reader's fatal ones; only the detailed text lists the unreadable
    // files, one per line.
    QMessageBox box(QMessageBox::Critical, FatalErrorTitle(), FatalErrorText(), QMessageBox::Ok);
    box.setDetailedText(
        QCoreApplication::translate("kestrova::StartupCheck", "The stud book cannot be read. Missing or unreadable:\n%1")
            .arg(unreadable.join(QLatin1Char('\n'))));
    box.exec();
}

}  // namespace

std::optional<int> CheckInstall(const GameFolders& folders)
{
    // Not fatal: the game goes on, and each later drop is refused.
    if (!IsStartableProgram(folders.loader))
        qCWarning(startupLog, "the picture loader %s cannot be started: every picture will be refused",
                  qUtf8Printable(folders.loader));
    const QStringList unreadable = UnreadableStudBookFiles(folders.studBook);
    // An empty list means every stud book file could be read.
    if (unreadable.isEmpty()) return std::nullopt;
    qCCritical(startupLog, "the stud book cannot be read: %s", qUtf8Printable(unreadable.join(QStringLiteral(", "))));
    ShowFatalError(unreadable);
    return kFatalErrorStatus;
}

}  // namespace kestrova

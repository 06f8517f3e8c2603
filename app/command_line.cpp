// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "foundation/data_folder.h"
#include "foundation/version.h"

#include <cstdio>

namespace kestrova {
namespace {

// Exit status for an argument that neither the game nor Qt took; help and version answer with 0
// instead.
constexpr int kUsageErrorStatus = 2;

// Shared by the help text and every refusal, so both show the same options.
const QString kUsageLine = QStringLiteral("Usage: kestrova [-h | --help] [-v | --version] [Qt options such as -platform NAME]");

// argv[0], the program's name, is skipped, and each other argument is converted from the local
// 8-bit encoding; with argc of 1 the list is empty.
QStringList ArgumentsAfterName(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString HelpText()
{
    // The help names the folders of the running install, so it shows where the stud book and the
    // picture loader are looked for.
    const GameFolders& folders = RunningGameFolders();
    return kUsageLine + QStringLiteral(
                            "\n"
                            "A horse-racing game: pictures dropped on its eight gates become racehorses.\n"
                            "\n"
                            "  -h, --help     show this help and exit\n"
                            "  -v, --version  show the version and exit\n"
                            "\n"
                            "Qt's own options, such as -platform NAME or -style NAME, are taken too.\n"
                            "Stud book: %1\n"
                            "Picture loader: %2\n")
                            .arg(folders.studBook, folders.loader);
}

}  // namespace

std::optional<InformationRequest> FindInformationRequest(const QStringList& arguments)
{
    // Stops at the first match in order, so "-v -h" answers the version. Any other argument is
    // passed over here because Qt has not yet taken its own options.
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) return InformationRequest::Help;
        if (argument == QStringLiteral("--version") || argument == QStringLiteral("-v")) return InformationRequest::Version;
    }
    return std::nullopt;
}

QString InformationText(InformationRequest request)
{
    // Any request other than Help gives the version text.
    return request == InformationRequest::Help ? HelpText() : VersionText(QStringLiteral("kestrova"));
}

QString RefusalText(const QString& argument)
{
    return QStringLiteral("kestrova: unknown argument \"%1\"\n%2\n").arg(argument, kUsageLine);
}

std::optional<int> AnswerInformationRequest(int argc, char** argv)
{
    // Runs before any QApplication exists, so help and version need no display; the text goes to
    // standard output with status 0.
    const std::optional<InformationRequest> request = FindInformationRequest(ArgumentsAfterName(argc, argv));
    if (!request) return std::nullopt;
    std::fputs(qUtf8Printable(InformationText(*request)), stdout);
    return 0;
}

std::optional<int> RefuseLeftoverArguments(int argc, char** argv)
{
    const QStringList leftover = ArgumentsAfterName(argc, argv);
    // Expects argv after QApplication has removed the options it recognised, so anything still
    // there is unknown. Only the first leftover is named.
    if (leftover.isEmpty()) return std::nullopt;
    std::fputs(qUtf8Printable(RefusalText(leftover.first())), stderr);
    return kUsageErrorStatus;
}

}  // namespace kestrova

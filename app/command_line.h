// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line. The game itself takes no arguments: only --help and --version, which
// answer without a display, and Qt's own options (-platform and the rest), which Qt takes.

#include <QStringList>

#include <optional>

namespace kestrova {

enum class InformationRequest { Help, Version };

// The first --help, -h, --version or -v among the arguments (the program's name left out).
std::optional<InformationRequest> FindInformationRequest(const QStringList& arguments);

// The text printed for the request, ending in a newline.
QString InformationText(InformationRequest request);

// What the game says of an argument that is neither its own nor Qt's: the argument and a usage line.
QString RefusalText(const QString& argument);

// Answers --help or --version on standard output; the exit status when one was asked, none otherwise.
std::optional<int> AnswerInformationRequest(int argc, char** argv);

// Refuses the arguments that are left once Qt has taken its own; the exit status when any is left.
std::optional<int> RefuseLeftoverArguments(int argc, char** argv);

}  // namespace kestrova

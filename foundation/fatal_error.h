// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stud-book reader's only answer to a failure: a fixed message, then the end of the program.

#include "foundation/seam.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace kestrova {

// The message in its Japanese source; the translated words are the player's.
inline constexpr const char* kFatalErrorTitle = QT_TRANSLATE_NOOP("FatalError", "実行エラー");
inline constexpr const char* kFatalErrorText =
    QT_TRANSLATE_NOOP("FatalError", "予期せぬエラーが発生しました。\r\n強制終了します。");
constexpr int kFatalErrorStatus = 1;

QString FatalErrorTitle();
QString FatalErrorText();

// Shows (or prints, or records) the title and the text.
using FatalErrorReporter = std::function<void(const QString& title, const QString& text)>;

// Until the guard goes, fatal errors go to `reporter`; an empty reporter is the default, which
// writes to standard error.
Seam<FatalErrorReporter>::Replacement ReplaceFatalErrorReporter(FatalErrorReporter reporter);

// Thrown when the program-end hook returns, so that no further code of the reader runs.
struct ProgramEnded {
    int status;
};

// Reports the fatal error, then ends the program; never returns.
[[noreturn]] void RaiseFatalError();

}  // namespace kestrova

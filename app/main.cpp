// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrova: the game's entry. Everything else happens in the windows' event handlers.

#include "app/command_line.h"
#include "app/display_opening.h"
#include "app/startup_check.h"
#include "foundation/data_folder.h"
#include "foundation/display_platform.h"
#include "foundation/fatal_error.h"
#include "foundation/window_protocol.h"
#include "race/race_hooks.h"
#include "translations/game_translation.h"
#include "translations/language_choice.h"
#include "windows/frm_main.h"
#include "windows/gothic_fonts.h"
#include "windows/window_event_pump.h"

#include <QApplication>
#include <QMessageBox>

#include <optional>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = kestrova::AnswerInformationRequest(argc, argv)) return *answered;
    kestrova::ChooseDisplayPlatform();
    std::optional<kestrova::DisplayOpening> opening(std::in_place);
    QApplication application(argc, argv);
    opening.reset();
    if (const std::optional<int> refused = kestrova::RefuseLeftoverArguments(argc, argv)) return *refused;
    // Lets the desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrova.Kestrova"));
    kestrova::InstallGothicFonts();
    // The game speaks the player's language where it has it, Japanese or English, and so do Qt's own
    // dialogs in it, the file dialog first.
    const kestrova::GameTranslation translation(
        kestrova::ChooseLanguage(kestrova::ProcessLocaleVariables(), kestrova::TranslatedLanguages()));
    const auto reporter = kestrova::ReplaceFatalErrorReporter(
        [](const QString& title, const QString& text) { QMessageBox::critical(nullptr, title, text); });
    if (const std::optional<int> broken = kestrova::CheckInstall(kestrova::RunningGameFolders())) return *broken;
    const auto pump = kestrova::ReplaceEventPump(kestrova::ProcessWindowEvents);
    kestrova::FrmMain frmMain;
    kestrova::Main([&] { frmMain.show(); });
    return application.exec();
}

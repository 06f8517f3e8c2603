// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_opening.h"

#include "foundation/display_platform.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace kestrova {
namespace {

// A platform message kept until the destructor. The category is copied so that it outlives the
// handler call that carried it.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The handler that was installed before the constructor. The destructor reinstalls it and sends
// the held messages through it.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

QByteArray DisplayName()
{
    // When both variables are set, Wayland's display name is the one reported.
    const DisplayEnvironment environment = CurrentDisplayEnvironment();
    if (!environment.waylandDisplay.isEmpty()) return '"' + environment.waylandDisplay + '"';
    if (!environment.x11Display.isEmpty()) return '"' + environment.x11Display + '"';
    return QByteArrayLiteral("(none is set)");
}

// Qt's fatal message is followed by an abort; the process ends here first. Nothing of the game
// has started, so there is nothing to tidy away.
void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "kestrova: cannot open the display %s; set DISPLAY or WAYLAND_DISPLAY\n", DisplayName().constData());
        std::fflush(nullptr);
        ::_exit(kNoDisplayStatus);
    }
    // A null category becomes empty, so that message is forwarded at once rather than held.
    const QByteArray category(context.category ? context.category : "");
    if (category.startsWith("qt.qpa")) held.push_back({type, category, text});
    else previousHandler(type, context, text);
}

}  // namespace

DisplayOpening::DisplayOpening() { previousHandler = qInstallMessageHandler(HoldPlatformMessages); }

DisplayOpening::~DisplayOpening()
{
    // Reinstalled first, so neither the replayed messages nor later ones come back here to be
    // held.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        // Only the category survives the replay; the file, line and function of the original
        // context are not kept.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_look.h"

#include <QFont>
#include <QPushButton>
#include <QWidget>

namespace kestrova {

void MakeFixedWindow(QWidget& window, const QString& caption, QSize clientSize)
{
    window.setWindowTitle(caption);
    window.setFixedSize(clientSize);
    // Adding Qt::Window makes even a child widget its own top-level window, and
    // CustomizeWindowHint shows only the hints listed, so the maximise button is gone; setting
    // flags on a shown widget hides it, so call this before show().
    window.setWindowFlags((window.windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) &
                          ~Qt::WindowMaximizeButtonHint);
}

void PaintBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without auto-fill a child widget paints no background of its own, and its parent shows
    // through instead of the colour.
    widget.setAutoFillBackground(true);
}

void MakeWhiteButton(QPushButton& button)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, Qt::white);
    button.setPalette(palette);
    // The style sheet replaces the native button drawing, which may ignore the palette's Button
    // colour.
    button.setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 1px solid #707070; }"
                       "QPushButton:pressed { background: #e0e0e0; }"));
}

QPoint ClientTopLeft(const QWidget& window) { return window.geometry().topLeft(); }

// Unlike move(), setGeometry() always means the client area, for new, hidden and shown windows alike.
void PlaceClientAt(QWidget& window, QPoint topLeft) { window.setGeometry(QRect(topLeft, window.size())); }

void CentreOn(QWidget& window, const QWidget& owner)
{
    // Example: owner 400×300 and window 200×100 leave 200×200 of room, so the window sits 100,100
    // inside; a larger window gives negative room and overhangs up and left.
    const QSize room = owner.size() - window.size();
    PlaceClientAt(window, ClientTopLeft(owner) + QPoint(room.width() / 2, room.height() / 2));
}

QFont LegacyGothic(double pointSize, bool bold)
{
    QFont font(kLegacyGothic);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry and looks shared by the game's windows: layouts are kept in twips,
// 15 to the pixel, so they read like the window designs they come from.

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

class QFont;
class QPushButton;
class QWidget;

namespace kestrova {

constexpr int kTwipsPerPixel = 15;

// To the nearest pixel: 852 twips are 57 pixels. With an odd 15 no value lies halfway.
constexpr int TwipsToPixels(int twips) { return (twips + (twips < 0 ? -kTwipsPerPixel : kTwipsPerPixel) / 2) / kTwipsPerPixel; }

constexpr QRect TwipRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

inline const QColor kWindowGreen{0, 192, 0};
inline const QString kLegacyGothic = QStringLiteral("ＭＳ Ｐゴシック");

// A fixed-size window with the given client area, without a maximise button.
void MakeFixedWindow(QWidget& window, const QString& caption, QSize clientSize);

// The green back colour of the main, race, result and pedigree windows.
void PaintBackground(QWidget& widget, const QColor& colour);

void MakeWhiteButton(QPushButton& button);

// Windows are placed by their client area, never by their frame: a window manager's frame
// is known to the toolkit only while the window is shown, so a frame position read from
// one window and given to a hidden or new one lands a title bar away.
QPoint ClientTopLeft(const QWidget& window);
void PlaceClientAt(QWidget& window, QPoint topLeft);
// The window's client area centred on the owner's.
void CentreOn(QWidget& window, const QWidget& owner);

QFont LegacyGothic(double pointSize, bool bold = false);

// A label in a thin box, as the windows' name, sex and coat boxes are.
template <typename Label = QLabel>
Label* BoxedLabel(QWidget* parent, const QString& text, QRect rect)
{
    auto* label = new Label(text, parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setGeometry(rect);
    return label;
}

}  // namespace kestrova

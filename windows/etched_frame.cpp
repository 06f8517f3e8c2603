// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/etched_frame.h"

#include <QPainter>

namespace kestrova {
namespace {

// The system's button shadow and highlight, so the line shows on any back colour.
const QColor kShadow{128, 128, 128};
const QColor kHighlight{255, 255, 255};
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

EtchedFrame::EtchedFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int EtchedFrame::TopLine() const { return fontMetrics().height() / 2; }

QRect EtchedFrame::CaptionRect() const
{
    const int width = fontMetrics().horizontalAdvance(title()) + 2 * kCaptionPadding;
    return {kCaptionLeft, 0, width, fontMetrics().height()};
}

void EtchedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect line = rect().adjusted(0, TopLine(), -2, -2);
    // The light line one pixel inside and below the dark one makes the edge look cut in.
    painter.setPen(kHighlight);
    painter.drawRect(line.translated(1, 1));
    painter.setPen(kShadow);
    painter.drawRect(line);
    const QRect caption = CaptionRect();
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace kestrova

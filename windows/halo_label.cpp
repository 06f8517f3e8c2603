// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/halo_label.h"

#include <QPainter>

#include <array>

namespace kestrova {
namespace {

constexpr std::array<QPoint, 8> kRing = {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0),
                                         QPoint(1, 0),   QPoint(-1, 1), QPoint(0, 1),  QPoint(1, 1)};
constexpr int kUnderlineGap = 2;  // pixels between the baseline, the first line and the second

}  // namespace

HaloLabel::HaloLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void HaloLabel::SetHalo(const QColor& halo)
{
    halo_ = halo;
    update();
}

void HaloLabel::SetUnderlines(int count)
{
    underlines_ = count;
    update();
}

// As a label lays out its text: inside the frame, indented from a framed box's edge.
void HaloLabel::DrawText(QPainter& painter, const QColor& colour, QPoint offset) const
{
    const int indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QRect area = contentsRect().adjusted(indent, 0, -indent, 0).translated(offset);
    painter.setPen(colour);
    QRect drawn;
    painter.drawText(area, static_cast<int>(alignment()), text(), &drawn);
    const int baseline = drawn.top() + fontMetrics().ascent();
    for (int line = 1; line <= underlines_; ++line) {
        const int y = std::min(baseline + kUnderlineGap * line, area.bottom());
        painter.drawLine(drawn.left(), y, drawn.right(), y);
    }
}

// Plain text is drawn as any label draws it.
void HaloLabel::paintEvent(QPaintEvent* event)
{
    if (!halo_.isValid() && underlines_ == 0) return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    QFont crisp = font();
    crisp.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(crisp);
    if (halo_.isValid())
        for (const QPoint offset : kRing) DrawText(painter, halo_, offset);
    DrawText(painter, palette().color(QPalette::WindowText), {});
}

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label whose text stands on a one-pixel halo of another colour, so that it keeps its hue and
// still reads against whatever lies behind it; and, as a cue that needs no colour, one or two
// lines under it. Such text is drawn without smoothing, so that each of its pixels is its own
// colour and the halo closes round it; plain text is drawn as any label draws it.

#include <QColor>
#include <QLabel>

namespace kestrova {

class HaloLabel : public QLabel {
public:
    HaloLabel(const QString& text, QWidget* parent);

    // An invalid colour draws no halo.
    void SetHalo(const QColor& halo);
    void SetUnderlines(int count);
    int Underlines() const { return underlines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawText(QPainter& painter, const QColor& colour, QPoint offset) const;

    QColor halo_;
    int underlines_ = 0;
};

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame around grouped options in the classic desktop look: an etched
// line, dark outside and light inside, with the caption set into its top edge.

#include <QGroupBox>

namespace kestrova {

class EtchedFrame final : public QGroupBox {
    Q_OBJECT
public:
    EtchedFrame(const QString& caption, QWidget* parent);

    // The row of the top edge: the middle of the caption.
    int TopLine() const;
    // Where the caption stands, its background cleared of the line.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kestrova

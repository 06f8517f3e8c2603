// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One gate's picture box on the main window: the target of dropped files and pictures, the
// place of the popup menu, and a control the keyboard reaches, with a focus frame drawn
// inside its border so that the window's layout stays as it is.

#include "picture/picture_source.h"

#include <QLabel>
#include <QTimer>

namespace kestrova {

class GatePicture : public QLabel {
    Q_OBJECT
public:
    GatePicture(int gate, QWidget* parent);

    int Gate() const { return gate_; }

    // While its picture is read, the gate shows so over whatever it holds, once the read has
    // taken long enough to be noticed.
    void SetLoading(bool loading);
    bool IsLoading() const { return loading_; }
    bool ShowsLoadingCue() const { return loadingTurn_.isActive(); }

signals:
    void picturesDropped(int gate, const QList<kestrova::PictureSource>& pictures);
    void pressed(int gate, Qt::MouseButton button, QPoint globalPosition);
    // A double click, Enter or Space: the player wants to choose a file.
    void chooseRequested(int gate);
    // The context-menu key or Shift+F10, at the gate.
    void menuRequested(int gate, QPoint globalPosition);
    // Ctrl+I: the player wants the horse's card.
    void cardRequested(int gate);
    // An arrow key: the gate `step` posts on wants the focus.
    void focusStepRequested(int gate, int step);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintLoading(QPainter& painter) const;

    int gate_;
    bool loading_ = false;
    QTimer cueDelay_;     // the cue shows when this runs out during a load
    QTimer loadingTurn_;  // turns the spinner while the cue shows
    int spinnerStep_ = 0;
};

}  // namespace kestrova

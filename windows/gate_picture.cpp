// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/gate_picture.h"

#include "windows/offered_pictures.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPainter>

namespace kestrova {
namespace {

constexpr int kPostsInARow = 4;

// The copy effect for what a gate can take; no drop at all for anything else.
void Answer(QDropEvent* event)
{
    if (!OffersPictures(event->mimeData())) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

int FocusStep(int key)
{
    switch (key) {
        case Qt::Key_Left:
            return -1;
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
            return -kPostsInARow;
        case Qt::Key_Down:
            return kPostsInARow;
        default:
            return 0;
    }
}

}  // namespace

GatePicture::GatePicture(int gate, QWidget* parent) : QLabel(parent), gate_(gate)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setScaledContents(true);
}

void GatePicture::dragEnterEvent(QDragEnterEvent* event) { Answer(event); }

void GatePicture::dragMoveEvent(QDragMoveEvent* event) { Answer(event); }

void GatePicture::dropEvent(QDropEvent* event)
{
    const QList<PictureSource> pictures = OfferedPictures(event->mimeData(), gate_);
    if (pictures.isEmpty()) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit picturesDropped(gate_, pictures);
}

void GatePicture::mousePressEvent(QMouseEvent* event) { emit pressed(gate_, event->button(), event->globalPosition().toPoint()); }

void GatePicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit chooseRequested(gate_);
}

void GatePicture::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int step = event->modifiers() == Qt::NoModifier ? FocusStep(key) : 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) emit chooseRequested(gate_);
    else if (key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))
        emit menuRequested(gate_, mapToGlobal(rect().center()));
    else if (key == Qt::Key_I && event->modifiers() == Qt::ControlModifier) emit cardRequested(gate_);
    else if (step != 0) emit focusStepRequested(gate_, step);
    else QLabel::keyPressEvent(event);
}

void GatePicture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}

}  // namespace kestrova

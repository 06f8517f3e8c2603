// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/gate_picture.h"

#include "windows/offered_pictures.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace kestrova {
namespace {

// Up and Down move the focus by this many gates, while Left and Right move it by one.
constexpr int kPostsInARow = 4;
constexpr int kSpinnerDots = 8;
// With eight dots stepping every 100 ms, one full turn of the spinner takes 800 ms.
constexpr int kSpinnerTurnMs = 100;
constexpr int kSpinnerRadius = 12;
// Most pictures load sooner than this: a cue that came and went at once would only flicker.
constexpr int kCueDelayMs = 150;
// An alpha of 190 out of 255 lets the old picture show faintly through the veil.
const QColor kLoadingVeil(255, 255, 255, 190);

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

// StrongFocus lets both Tab and a click give the gate focus, which keyPressEvent and the focus
// frame rely on.
GatePicture::GatePicture(int gate, QWidget* parent) : QLabel(parent), gate_(gate)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setScaledContents(true);
    loadingTurn_.setInterval(kSpinnerTurnMs);
    // Each tick moves the darkest dot on by one, wrapping at eight, and then repaints.
    connect(&loadingTurn_, &QTimer::timeout, this, [this] {
        spinnerStep_ = (spinnerStep_ + 1) % kSpinnerDots;
        update();
    });
    cueDelay_.setSingleShot(true);
    cueDelay_.setInterval(kCueDelayMs);
    // ShowsLoadingCue reports whether loadingTurn_ is running, so the cue appears only from this
    // point on.
    connect(&cueDelay_, &QTimer::timeout, this, [this] {
        loadingTurn_.start();
        update();
    });
}

// The load holds the event loop but for the repaints it lets through, which paint the cue once
// it is due.
void GatePicture::SetLoading(bool loading)
{
    loading_ = loading;
    spinnerStep_ = 0;
    // Only the delay starts here. A load that ends within 150 ms stops the delay before anything
    // is drawn.
    if (loading) return cueDelay_.start();
    cueDelay_.stop();
    // If the cue never showed, there is nothing to erase; otherwise stopping the turn makes the
    // next paint leave out the veil.
    if (!ShowsLoadingCue()) return;
    loadingTurn_.stop();
    update();
}

void GatePicture::dragEnterEvent(QDragEnterEvent* event) { Answer(event); }

void GatePicture::dragMoveEvent(QDragMoveEvent* event) { Answer(event); }

void GatePicture::dropEvent(QDropEvent* event)
{
    const QList<PictureSource> pictures = OfferedPictures(event->mimeData(), gate_);
    // The data is read again here, so a drop can still be refused after Answer accepted the drag,
    // when it yields no pictures.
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
    // The picture and border are painted first, then the veil over them, and last the dashed focus
    // frame, so the frame stays visible over the veil.
    QLabel::paintEvent(event);
    QPainter painter(this);
    if (ShowsLoadingCue()) PaintLoading(painter);
    if (!hasFocus()) return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}

// A veil over the old picture, a ring of dots whose darkest one turns, and a word under it.
void GatePicture::PaintLoading(QPainter& painter) const
{
    painter.fillRect(contentsRect(), kLoadingVeil);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The ring is raised 8 pixels so the word fits below it.
    const QPointF centre(width() / 2.0, height() / 2.0 - 8);
    for (int dot = 0; dot < kSpinnerDots; ++dot) {
        const double angle = 2 * M_PI * dot / kSpinnerDots;
        // Dot 0 is at the top and the angles run clockwise. With spinnerStep_ 3, dot 3 has age 0
        // and alpha 255, dot 2 has age 1 and alpha 230, and dot 4 has age 7 and alpha 80.
        const int age = (spinnerStep_ - dot + kSpinnerDots) % kSpinnerDots;
        painter.setBrush(QColor(0, 0, 0, 255 - age * 25));
        painter.drawEllipse(centre + QPointF(std::sin(angle), -std::cos(angle)) * kSpinnerRadius, 2.5, 2.5);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, centre.y() + kSpinnerRadius + 6, width(), 20), Qt::AlignHCenter | Qt::AlignTop, tr("読み込み中…"));
}

}  // namespace kestrova

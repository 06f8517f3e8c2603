// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_race.h"

#include "foundation/window_protocol.h"
#include "windows/sunken_border.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace kestrova {
namespace {

constexpr QSize kClientSize{405, 369};
constexpr QPoint kViewBoxAt{8, 8};
constexpr int kBorder = 2;

// Without a title text until the start button gives it the course, fixed in size,
// without a maximise button, on the game's green.
void LookLikeRaceWindow(QWidget& window)
{
    window.setFixedSize(kClientSize);
    window.setWindowFlags((window.windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) &
                          ~Qt::WindowMaximizeButtonHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 192, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

}  // namespace

RaceViewBox::RaceViewBox(const QImage& view, QWidget* parent) : QFrame(parent), view_(view)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(kBorder);
    setGeometry(QRect(kViewBoxAt, view.size() + QSize(2 * kBorder, 2 * kBorder)));
    // The view covers the whole inside, so nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A present repaints only what the step drew, so the border is drawn only when it is
// exposed and only the changed pixels are copied: a race step costs little of a core.
void RaceViewBox::paintEvent(QPaintEvent* event)
{
    const QRect inside = contentsRect();
    QPainter painter(this);
    if (!inside.contains(event->rect())) DrawSunkenBorder(painter, rect(), palette());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& part : event->region() & inside) painter.drawImage(part, view_, part.translated(-inside.topLeft()));
}

void RaceViewBox::ShowView(const QRegion& changed) { update(changed.translated(contentsRect().topLeft())); }

FrmRace::FrmRace() : viewInstalled_(ReplaceRaceView(&view_))
{
    LookLikeRaceWindow(*this);
    picture2_ = new RaceViewBox(view_.Image(), this);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(picture2_);
        labels_[i]->hide();
    }
    view_.SetPresentHandler([this](const QImage&, const QRegion& changed) { picture2_->ShowView(changed); });
    view_.SetReadoutsHandler([this](const RaceReadouts& readouts) { ShowReadouts(readouts); });
}

FrmRace::~FrmRace() = default;

void FrmRace::ShowReadouts(const RaceReadouts& r)
{
    const std::array<qint64, 7> numbers = {r.umaX0, r.umaSpeed0, r.umaX1, r.umaSpeed1, r.viewShift, r.umaDist0, r.umaDist1};
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(QString::number(numbers[i]));
}

void FrmRace::closeEvent(QCloseEvent* event)
{
    EndProgramIfClosedByPlayer();
    event->accept();
}

}  // namespace kestrova

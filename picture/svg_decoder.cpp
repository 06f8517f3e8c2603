// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/svg_decoder.h"

#include "picture/picture_error.h"
#include "picture/picture_limits.h"
#include "picture/svg_size.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <functional>

namespace kestrova {
namespace {

constexpr qsizetype kRootSearchBytes = 4096;
constexpr int64_t kMaxDrawnElements = int64_t{1} << 20;

// A reference inside the picture: to one of its own elements, or data carried in the reference.
bool IsInside(const QString& target)
{
    const QString t = target.trimmed();
    return t.isEmpty() || t.startsWith(u'#') || t.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// Every href and every CSS url(...) must point inside the picture.
bool NamesSomethingOutside(const QString& text)
{
    static const QRegularExpression references(
        QStringLiteral(R"((?:href\s*=\s*(["'])(.*?)\1)|(?:url\(\s*(["']?)(.*?)\3\s*\))|(?:@import))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (auto match = references.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0).startsWith(u'@')) return true;
        if (!IsInside(m.captured(2)) || (m.capturedStart(4) >= 0 && !IsInside(m.captured(4)))) return true;
    }
    return false;
}

// The drawing size: its own, or shrunk evenly until it holds no more pixels than the limit.
QSize DrawingSize(QSize own)
{
    const double pixels = double(own.width()) * own.height();
    const double shrink = pixels > double(kMaxDrawnPixels) ? std::sqrt(double(kMaxDrawnPixels) / pixels) : 1.0;
    return {std::max(1, int(own.width() * shrink)), std::max(1, int(own.height() * shrink))};
}

// The picture drawn over white at the size `sizeFor` gives for its own size. Throws PictureError.
QImage Drawn(const QByteArray& bytes, const std::function<QSize(QSize)>& sizeFor)
{
    if (NamesSomethingOutside(QString::fromUtf8(bytes)))
        throw PictureError(Refusal::Damaged, "the picture names files outside itself");
    const int64_t drawn = ExpandedElementCount(bytes);
    if (drawn < 0 || drawn > kMaxDrawnElements) throw PictureError(Refusal::TooLarge, "the picture asks for too much drawing");
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) throw PictureError(Refusal::UnknownFormat, "not a picture");
    // Its width and height, or where they are missing its view box.
    const QSize own = renderer.defaultSize();
    if (own.isEmpty()) throw PictureError(Refusal::Damaged, "the picture has no size");
    QImage picture(sizeFor(own), QImage::Format_RGB32);
    if (picture.isNull()) throw PictureError(Refusal::TooLarge, "picture too large");
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

}  // namespace

bool IsSvg(const QByteArray& bytes)
{
    static const QRegularExpression root(
        QStringLiteral(R"(^\s*(?:<\?xml[^>]*\?>\s*)?(?:(?:<!--.*?-->|<!DOCTYPE[^>]*>)\s*)*<svg[\s>])"),
        QRegularExpression::DotMatchesEverythingOption);
    return root.match(QString::fromUtf8(bytes.left(kRootSearchBytes))).hasMatch();
}

QImage RenderSvg(const QByteArray& bytes)
{
    return Drawn(bytes, [](QSize own) { return DrawingSize(own); });
}

QImage RenderSvgAt(const QByteArray& bytes, QSize size)
{
    return Drawn(bytes, [size](QSize) { return size; });
}

}  // namespace kestrova

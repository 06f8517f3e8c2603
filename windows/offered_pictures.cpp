// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/offered_pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace kestrova {
namespace {

const QString kQtImageType = QStringLiteral("application/x-qt-image");

QList<PictureSource> LocalFiles(const QMimeData* data)
{
    QList<PictureSource> files;
    if (!data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(FileSource(url));
    return files;
}

// An encoded picture type, PNG first: its bytes go to the loader as they are.
QString EncodedImageType(const QMimeData* data)
{
    if (data->hasFormat(QStringLiteral("image/png"))) return QStringLiteral("image/png");
    for (const QString& type : data->formats())
        if (type.startsWith(QLatin1String("image/"))) return type;
    return {};
}

// A picture that is already pixels in this program is written out as PNG, which the loader reads.
QByteArray PictureBytes(const QMimeData* data, const QString& type)
{
    if (!type.isEmpty()) return data->data(type);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
    return png;
}

// The last segment of the first address's path, without its query.
QString NameFromAddress(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        const QString name = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash).fileName();
        if (!name.isEmpty()) return name;
    }
    return {};
}

}  // namespace

bool OffersPictures(const QMimeData* data)
{
    if (data == nullptr) return false;
    return !LocalFiles(data).isEmpty() || !EncodedImageType(data).isEmpty() || data->hasFormat(kQtImageType);
}

QList<PictureSource> OfferedPictures(const QMimeData* data, int gate)
{
    if (data == nullptr) return {};
    if (QList<PictureSource> files = LocalFiles(data); !files.isEmpty()) return files;
    const QString type = EncodedImageType(data);
    if (type.isEmpty() && !data->hasFormat(kQtImageType)) return {};
    QString name = NameFromAddress(data);
    if (name.isEmpty()) name = QCoreApplication::translate("OfferedPictures", "名無し%1", "a horse's name").arg(gate + 1);
    const QString suffix = type.isEmpty() ? QStringLiteral("png") : type.section(u'/', 1);
    return {DataSource(PictureBytes(data, type), suffix, name)};
}

}  // namespace kestrova

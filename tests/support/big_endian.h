// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the big-endian fields of file formats (PNG chunks, HEIF boxes, TIFF headers) store them.

#include <QByteArray>
#include <QtEndian>

namespace kestrova::testing {

inline QByteArray Big16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(value, bytes.data());
    return bytes;
}

inline QByteArray Big32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

}  // namespace kestrova::testing

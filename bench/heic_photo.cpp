// SPDX-License-Identifier: GPL-3.0-or-later
// libheif 1.15 writes no grid of its own: each tile is encoded as a file of one picture, and its
// decoder configuration and coded data are laid into a grid file box by box.

#include "bench/heic_photo.h"

#include <QtEndian>

#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <vector>

namespace kestrova::bench {
namespace {

// Every box field is written big-endian.
QByteArray Big16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Big32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A box is its 32-bit size, which counts the 8-byte header, then its four-character type, then its
// contents; 4 bytes of contents give a size of 12.
QByteArray Box(const char* type, const QByteArray& contents) { return Big32(quint32(8 + contents.size())) + type + contents; }

QByteArray FullBox(const char* type, int version, int flags, const QByteArray& contents)
{
    // A full box puts a version byte and three flag bytes before its contents: the 16-bit flags
    // with a zero byte in front.
    return Box(type, char(version) + Big16(quint16(flags)).prepend('\0') + contents);
}

// A box found by its type in an encoded file: the whole box, or only what it holds.
QByteArray BoxIn(const QByteArray& file, const char* type, bool contentsOnly)
{
    // The size field sits four bytes before the type. The first place the type's characters appear
    // anywhere in the file is taken.
    const qsizetype at = file.indexOf(type) - 4;
    const auto size = static_cast<qsizetype>(qFromBigEndian<quint32>(file.constData() + at));
    // Skipping the 8-byte header leaves only the contents.
    return contentsOnly ? file.mid(at + 8, size - 8) : file.mid(at, size);
}

struct Tile {
    QByteArray configuration;  // the hvcC box
    QByteArray data;           // the coded picture
};

// libheif's writer callback: it appends each chunk to the QByteArray passed as user data and
// reports success every time.
heif_error AppendTo(heif_context*, const void* data, size_t size, void* file)
{
    static_cast<QByteArray*>(file)->append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

}  // namespace

QByteArray HeicOf(const QImage& photo) { return HeifOf(photo, heif_compression_HEVC); }

QByteArray HeifOf(const QImage& photo, heif_compression_format compression)
{
    // Three bytes a pixel, so rows can be copied straight into libheif's interleaved plane.
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Copied one row at a time, because libheif's stride may be wider than a row of pixels.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + std::ptrdiff_t(y) * stride, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context.get(), compression, &encoder);
    heif_encoder_set_lossy_quality(encoder, 80);
    // A 48-megapixel picture in seconds, not minutes.
    if (compression == heif_compression_HEVC) heif_encoder_set_parameter_string(encoder, "preset", "fast");
    if (compression == heif_compression_AV1) heif_encoder_set_parameter_integer(encoder, "speed", 9);
    heif_context_encode_image(context.get(), image, encoder, nullptr, nullptr);
    heif_encoder_release(encoder);
    heif_image_release(image);
    QByteArray file;
    heif_writer writer{1, AppendTo};
    heif_context_write(context.get(), &writer, &file);
    return file;
}

QByteArray HeicGridOf(const QImage& photo, int tileSide)
{
    // Rounded up: a 4000-pixel-wide photo in 512-pixel tiles gives (4000 + 511) / 512 = 8 columns,
    // the last one padded.
    const int columns = (photo.width() + tileSide - 1) / tileSide, rows = (photo.height() + tileSide - 1) / tileSide;
    const int count = columns * rows;
    std::vector<Tile> tiles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QByteArray one = HeicOf(photo.copy(column * tileSide, row * tileSide, tileSide, tileSide));
            // Each tile's hvcC box is kept whole to become its property; from its mdat only the
            // coded bytes are kept, to be laid end to end.
            tiles.push_back({BoxIn(one, "hvcC", false), BoxIn(one, "mdat", true)});
        }
    // The tiles are items 1 to count and the grid is item count + 1; the grid is also the primary
    // item.
    const auto grid = quint16(count + 1);
    QByteArray entries, references, configurations, associations, locations;
    for (int i = 1; i <= count; ++i) {
        entries += FullBox("infe", 2, 0, Big16(quint16(i)) + Big16(0) + "hvc1" + '\0');
        references += Big16(quint16(i));
        // Configurations are added in tile order, so tile i's is property i in ipco. With 4 tiles,
        // properties 1 to 4 are configurations, 5 is the tile ispe and 6 is the grid's.
        configurations += tiles[std::size_t(i - 1)].configuration;
        // The tile's own configuration, essential, and the tiles' shared size; 15-bit indices.
        associations += Big16(quint16(i)) + char(2) + Big16(quint16(0x8000 | i)) + Big16(quint16(count + 1));
    }
    entries += FullBox("infe", 2, 0, Big16(grid) + Big16(0) + "grid" + '\0');
    // The grid's single association is its own size, gridSize, at property index count + 2.
    associations += Big16(grid) + char(1) + Big16(quint16(count + 2));
    const QByteArray ispe = FullBox("ispe", 0, 0, Big32(quint32(tileSide)) + Big32(quint32(tileSide)));
    const QByteArray gridSize = FullBox("ispe", 0, 0, Big32(quint32(photo.width())) + Big32(quint32(photo.height())));
    // Version 0 and flags 0, which means 16-bit output sizes, then rows minus one and columns
    // minus one as single bytes.
    const QByteArray gridData = QByteArray(1, '\0') + char(0) + char(rows - 1) + char(columns - 1) +
                                Big16(quint16(photo.width())) + Big16(quint16(photo.height()));
    const QByteArray fileType = Box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    // Built twice, first with 0 to learn its size and then with the real offset. The size is the
    // same both times because each offset is a fixed 32-bit field.
    const auto meta = [&](quint32 dataAt) {
        // Version 1 locations: the tiles in the file's last box, the grid's data in the item data box.
        QByteArray places = Big16(quint16(count + 1));
        for (int i = 1; i <= count; ++i) {
            const QByteArray& data = tiles[std::size_t(i - 1)].data;
            // The tiles' extents follow one another in the mdat, so dataAt moves on by each tile's
            // size.
            places += Big16(quint16(i)) + Big16(0) + Big16(0) + Big16(1) + Big32(dataAt) + Big32(quint32(data.size()));
            dataAt += quint32(data.size());
        }
        // The grid's extent is its descriptor in idat, starting at offset 0.
        places += Big16(grid) + Big16(1) + Big16(0) + Big16(1) + Big32(0) + Big32(quint32(gridData.size()));
        return FullBox("meta", 0, 0,
                       FullBox("hdlr", 0, 0, QByteArray(4, '\0') + "pict" + QByteArray(13, '\0')) +
                           FullBox("pitm", 0, 0, Big16(grid)) + FullBox("iinf", 0, 0, Big16(quint16(count + 1)) + entries) +
                           FullBox("iref", 0, 0, Box("dimg", Big16(grid) + Big16(quint16(count)) + references)) +
                           Box("iprp", Box("ipco", configurations + ispe + gridSize) +
                                           FullBox("ipma", 0, 1, Big32(quint32(count + 1)) + associations)) +
                           FullBox("iloc", 1, 0, QByteArray("\x44\x00", 2) + places) + Box("idat", gridData));
    };
    QByteArray coded;
    for (const Tile& tile : tiles) coded += tile.data;
    // The first tile's coded bytes start after ftyp, meta and the 8-byte mdat header.
    const auto dataAt = quint32(fileType.size() + meta(0).size() + 8);
    return fileType + meta(dataAt) + Box("mdat", coded);
}

}  // namespace kestrova::bench

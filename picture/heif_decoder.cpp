// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/heif_decoder.h"

#include "picture/heif_derived_size.h"
#include "picture/picture_error.h"
#include "picture/picture_limits.h"

#include <libheif/heif.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace kestrova {
namespace {

// libheif's own bound on width and height, set before it reads the file: the longest side a
// picture within the pixel limit can have at a 1:1 aspect is far below this, but a panorama
// may be long and thin.
constexpr int kMaxHeifSide = 32768;

struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleRelease {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageRelease {
    void operator()(heif_image* i) const { heif_image_release(i); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};

int Cores()
{
    static const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return cores;
}

// libheif decodes a grid's tiles on as many threads as it is given, but waits for the oldest
// tile before it starts another: with two tiles a core in hand, no core waits on a slow tile.
// Counted once, before the loader's walls are up.
int DecodingThreads() { return 2 * Cores(); }

void Check(const heif_error& error, const char* why)
{
    if (error.code != heif_error_Ok) throw PictureError(Refusal::Damaged, why);
}

// The decoded image as it is, without a copy: the picture owns it from here on.
QImage Wrapped(heif_image* image, QImage::Format format)
{
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    if (plane == nullptr || width <= 0 || height <= 0) {
        heif_image_release(image);
        throw PictureError(Refusal::Damaged, "cannot decode the picture");
    }
    const auto release = [](void* owned) { heif_image_release(static_cast<heif_image*>(owned)); };
    return QImage(plane, width, height, stride, format, release, image);
}

// libheif puts a grid together from its tiles as planes of red, green and blue, each tile made
// RGB on the thread that decoded it, and would then interleave the whole picture on one thread.
// Here the rows are shared among the cores instead: a copy, so every pixel is libheif's own.
bool IsPlanarRgb8(const heif_image* image)
{
    if (heif_image_get_colorspace(image) != heif_colorspace_RGB || heif_image_get_chroma_format(image) != heif_chroma_444 ||
        heif_image_has_channel(image, heif_channel_Alpha) != 0)
        return false;
    for (heif_channel channel : {heif_channel_R, heif_channel_G, heif_channel_B})
        if (heif_image_get_bits_per_pixel_range(image, channel) != 8) return false;
    return true;
}

QImage Interleaved(const heif_image* image)
{
    const int width = heif_image_get_width(image, heif_channel_R), height = heif_image_get_height(image, heif_channel_R);
    QImage picture(width, height, QImage::Format_RGBX8888);
    if (picture.isNull()) throw PictureError(Refusal::OutOfMemory, "out of memory");
    std::array<int, 3> strides{};
    std::array<const uint8_t*, 3> planes{};
    for (std::size_t c = 0; c < 3; ++c)
        planes[c] = heif_image_get_plane_readonly(image, heif_channel(heif_channel_R + int(c)), &strides[c]);
    const auto rows = [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* out = picture.scanLine(y);
            const uint8_t* red = planes[0] + std::ptrdiff_t(y) * strides[0];
            const uint8_t* green = planes[1] + std::ptrdiff_t(y) * strides[1];
            const uint8_t* blue = planes[2] + std::ptrdiff_t(y) * strides[2];
            for (int x = 0; x < width; ++x, out += 4) {
                out[0] = red[x];
                out[1] = green[x];
                out[2] = blue[x];
                out[3] = 0xFF;
            }
        }
    };
    std::vector<std::thread> helpers;
    const int cores = Cores();
    for (int part = 1; part < cores; ++part)
        helpers.emplace_back(rows, int(int64_t{height} * part / cores), int(int64_t{height} * (part + 1) / cores));
    rows(0, height / cores);
    for (std::thread& helper : helpers) helper.join();
    return picture;
}

QImage::Format FormatOf(const heif_image_handle* handle)
{
    if (heif_image_handle_has_alpha_channel(handle) == 0) return QImage::Format_RGBX8888;
    return heif_image_handle_is_premultiplied_alpha(handle) != 0 ? QImage::Format_RGBA8888_Premultiplied
                                                                 : QImage::Format_RGBA8888;
}

}  // namespace

bool IsHeif(const QByteArray& bytes)
{
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               static_cast<int>(std::min<qsizetype>(bytes.size(), 64))) == heif_filetype_yes_supported;
}

void LoadHeifCodecs()
{
    heif_init(nullptr);
    DecodingThreads();
}

QImage DecodeHeif(const QByteArray& bytes)
{
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context) throw PictureError(Refusal::TooLarge, "picture too large");
    heif_context_set_maximum_image_size_limit(context.get(), kMaxHeifSide);
    heif_context_set_max_decoding_threads(context.get(), DecodingThreads());
    Check(heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                                     nullptr),
          "not a picture");
    heif_image_handle* primary = nullptr;
    Check(heif_context_get_primary_image_handle(context.get(), &primary), "no picture in the file");
    const std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);
    const int64_t width = heif_image_handle_get_width(primary), height = heif_image_handle_get_height(primary);
    if (width <= 0 || height <= 0) throw PictureError(Refusal::Damaged, "cannot decode the picture");
    if (width * height > kMaxHeifPixels || LargestDerivedPixels(bytes) > uint64_t(kMaxHeifPixels))
        throw PictureError(Refusal::TooLarge, "picture too large");
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    heif_image* decoded = nullptr;
    // A deeper grid is made 8-bit by libheif's own conversion, as before: told so by its header,
    // so that it is decoded once.
    if (PrimaryIsGrid(bytes) && heif_image_handle_has_alpha_channel(primary) == 0 &&
        heif_image_handle_get_luma_bits_per_pixel(primary) == 8 && heif_image_handle_get_chroma_bits_per_pixel(primary) == 8) {
        Check(heif_decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_444, options.get()),
              "cannot decode the picture");
        const std::unique_ptr<heif_image, ImageRelease> planar(decoded);
        if (IsPlanarRgb8(decoded)) return Interleaved(decoded);
    }
    Check(heif_decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options.get()),
          "cannot decode the picture");
    return Wrapped(decoded, FormatOf(primary));
}

}  // namespace kestrova

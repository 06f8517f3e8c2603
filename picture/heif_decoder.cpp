// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/heif_decoder.h"

#include "picture/heif_derived_size.h"
#include "picture/picture_error.h"
#include "picture/picture_limits.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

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
struct OptionsFree {
    void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};

// libheif decodes a grid's tiles on as many threads as it is given: one a core. Counted once,
// before the loader's walls are up.
int DecodingThreads()
{
    static const int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return threads;
}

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
    Check(heif_decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options.get()),
          "cannot decode the picture");
    return Wrapped(decoded, FormatOf(primary));
}

}  // namespace kestrova

// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace kestrova {
namespace {

// libjpeg reports an error by calling error_exit, which must not return: it jumps back to the
// decode, which gives up. Its warnings about damaged data are not reported; as with Qt's reader,
// the picture is what the library makes of the data.
struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1); }

void Silent(j_common_ptr) {}

// Everything the decode changes lives here, on the heap, so that it is well defined after a jump.
struct JpegDecode {
    ErrorJump error;
    jpeg_decompress_struct info{};
    QImage picture;
    std::vector<JSAMPLE> wideRow;

    JpegDecode()
    {
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = JumpBack;
        error.manager.output_message = Silent;
        jpeg_create_decompress(&info);
    }
    ~JpegDecode() { jpeg_destroy_decompress(&info); }
    JpegDecode(const JpegDecode&) = delete;
    JpegDecode& operator=(const JpegDecode&) = delete;

    // Qt's 0xffRRGGBB pixels in memory order; libjpeg-turbo fills the X byte with 0xff.
    static constexpr J_COLOR_SPACE kQtPixels = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

    // Reads the header; false for a JPEG that is not three colour components.
    bool Start(const QByteArray& bytes, int divisor)
    {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        if (info.num_components != 3 || info.out_color_space != JCS_RGB) return false;
        info.out_color_space = kQtPixels;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned int>(divisor);
        jpeg_start_decompress(&info);
        return true;
    }

    // Rows of the scaled picture are as wide as the library makes them, which may be a pixel
    // wider than what is kept.
    void ReadRows(QSize decoded)
    {
        picture = QImage(decoded, QImage::Format_RGB32);
        if (picture.isNull()) return;
        const bool wider = info.output_width > static_cast<JDIMENSION>(decoded.width());
        if (wider) wideRow.resize(std::size_t(info.output_width) * 4);
        while (info.output_scanline < static_cast<JDIMENSION>(decoded.height())) {
            uchar* line = picture.scanLine(static_cast<int>(info.output_scanline));
            JSAMPROW row = wider ? wideRow.data() : line;
            jpeg_read_scanlines(&info, &row, 1);
            if (wider) std::memcpy(line, wideRow.data(), picture.bytesPerLine());
        }
        jpeg_abort_decompress(&info);
    }
};

}  // namespace

QImage DecodeColourJpeg(const QByteArray& bytes, int divisor, QSize decoded)
{
    const auto decode = std::make_unique<JpegDecode>();
    if (setjmp(decode->error.back) != 0) return {};
    if (!decode->Start(bytes, divisor)) return {};
    if (decode->info.output_width < static_cast<JDIMENSION>(decoded.width()) ||
        decode->info.output_height < static_cast<JDIMENSION>(decoded.height()))
        return {};
    decode->ReadRows(decoded);
    return decode->picture;
}

}  // namespace kestrova
